/*
 * Lets one player fill both sides: while the choice is open, each added target is chosen, with no
 * check of whose fighter is requested.
 */
#include "battle/flow/BattleTraining.h"

#include "battle/modes/BattleMode.h"
#include "core/localization/ScriptLocalization.h"

namespace Skarn {

void BattleTraining::OnBattleReady(BattleManager& session)
{
    Battle::OnBattleReady(session);
    GameManager::Instance()->StartButtle();
}

void BattleTraining::OnFighterRequested(const Participant& participant)
{
    Battle::OnFighterRequested(participant);
    ShowPlacementHint(ScriptLocalization::HUD_PUT_TWO_CARD());
}

void BattleTraining::OnCharacterAdded(const Target& entry)
{
    if (IsChoiceOpen())
        ChooseAfterSpawn(entry);
}

void BattleTraining::ExitMode()
{
    BattleMode::ReturnToMenus();
    BattleMode::TearDown();
}

void BattleArTraining::OnFighterRequested(const Participant& participant)
{
    BattleTraining::OnFighterRequested(participant);
    TrackCardsUnlessInTutorial();
    // Runs for either participant, unlike in a duel or a dungeon level, because the opponent's
    // card is laid by the player too.
    ChooseWaitingCard();
}

} // namespace Skarn
