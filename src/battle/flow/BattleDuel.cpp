/*
 * Runs a duel in which this phone places its own hero and learns the opponent's choice from a
 * message. When that choice arrives and the opponent has no fighter on the table, a figure is
 * created for it. BattleArDuel adds the cases of printed cards: a new card may be the player's,
 * may belong to the opponent, or may turn up in the middle of a round, when RestoreFighter has it
 * catch up.
 */
#include "battle/flow/BattleDuel.h"

#include "battle/round/ActionIds.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

void BattleDuel::OnBattleReady(BattleManager& session)
{
    TeamBattle::OnBattleReady(session);
    m_needAnalyticLogStartBattleDuo = true;
}

void BattleDuel::BeforeRestartBattle()
{
    TeamBattle::BeforeRestartBattle();
    AwaitOpponent(true);
    Hud().ShowMessage(ScriptLocalization::HUD_WAIT_ENEMY());
    m_needAnalyticLogStartBattleDuo = true;
}

void BattleDuel::OnCharacterAdded(const Target& entry)
{
    // A target that appears while the opponent's fighter is requested is not taken as the player's
    // choice.
    if (IsChoiceOpen() && IsMyFighterRequested())
        ChooseAfterSpawn(entry);
}

void BattleDuel::ReportChoice(const std::string& charId)
{
    AnalyticsManager::Instance()->UsedDuelHero(charId);
}

void BattleDuel::onServiceMessageChooseFighter(const FighterChoice& choice)
{
    // The opponent's phone may be ahead of this one, and the fighter that is replaced must be dead first.
    const bool isOpponent = choice.PlayerId != MyId();
    if (isOpponent)
        StopRoundForce();
    TeamBattle::onServiceMessageChooseFighter(choice);
    if (!isOpponent)
        return;

    Targets().CleanDeadTarget(choice.PlayerId, true);
    // With the dead fighter cleared, a slot that is still found holds a fighter already on the
    // table, such as one on a card, and a second figure would double it.
    if (!PlayView::SlotOf(choice.PlayerId))
        Targets().CreateDuelBot(choice.FighterId, choice.PlayerId, choice.Team);
}

void BattleDuel::BeforeRound()
{
    // One of the two phones is enough to report the duel.
    const BattleUserObject* me = m_battleManager->GetMyProfile();
    // The exchange comes first in the condition, so the flag is cleared on both phones, though
    // only TeamA reports. Later rounds find it false until the next battle or restart sets it
    // again.
    if (std::exchange(m_needAnalyticLogStartBattleDuo, false) && me && me->Team == EPlayerTeam::TeamA) {
        AnalyticsManager::Instance()->DuelStart(GameData::Instance()->IsArMode());
        AnalyticsManager::Instance()->DuelStartBattle();
    }

    // Owners are brought up to date first, so that a target which gains its owner here is not
    // cleared as unassigned.
    UpdateOwners();
    Targets().CleanUnassignedTargets();
    Targets().CleanAllDeadTargets();
}

void BattleDuel::OnEndBattle(const BattleResultStruct& result)
{
    TeamBattle::OnEndBattle(result);
    if (IsBattleWin()) {
        AnalyticsManager::Instance()->DuelFinish(GameData::Instance()->IsArMode());
        AnalyticsManager::Instance()->DuelWin();
    }
}

void BattleArDuel::OnFighterRequested(const Participant& participant)
{
    BattleDuel::OnFighterRequested(participant);
    TrackCardsUnlessInTutorial();
    if (!participant->IsMe())
        return;
    UpdateOwners();
    ChooseWaitingCard();
}

void BattleArDuel::OnCharacterAdded(const Target& entry)
{
    // SetEnemyOwner stands last, so it is called only for a card that could be the player's
    // choice. If it returns true, the card is not chosen for the player.
    if (IsChoiceOpen() && IsMyFighterRequested() && !entry->IsBot()
        && !Targets().SetEnemyOwner(entry, Participants())) {
        // The fallen hero's card may still lie there.
        Targets().CleanDeadTarget(MyId(), false);
        // A slot that survives the cleaning means the player already has a fighter, and a further
        // card does not replace it.
        if (!PlayView::SlotOf(MyId()))
            ChooseAfterSpawn(entry);
    }
    UpdateOwners();
    if (m_currentBattleState == EBattleState::Round)
        RestoreFighter(entry);
}

void BattleArDuel::RestoreFighter(const Target& entry)
{
    CharacterContainer& found = *entry->character;
    const CharacterContainer* mine = PlayView::SlotOf(MyId());
    // If the player's fighter already stands as Winner, another owned fighter found now must be
    // the loser. A card without an owner is left alone, as its side is not known.
    if (!entry->ownerId.empty() && mine && mine != &found
        && mine->CurrentState() == CharacterContainer::ECharState::Winner)
        found.DoDeath();
    if (!LastBattleRound())
        return;

    const std::vector<BattleAction>& actions = LastBattleRound()->Actions;
    const auto transform = std::ranges::find(actions, ActionIds::Transform, &BattleAction::ActionId);
    if (transform != actions.end() && transform->OwnerId == entry->ownerId)
        found.DoLegendary({});

    // Looks for an activation by this fighter's owner (true) or by anyone else (false). For a
    // fighter of A, an action of B compares as false and so matches only isOwn = false.
    const auto activationBy = [&](bool isOwn) {
        return std::ranges::find_if(actions, [&](const BattleAction& action) {
            return action.ActionId == ActionIds::Activate && (action.OwnerId == entry->ownerId) == isOwn;
        });
    };
    if (activationBy(true) != actions.end())
        found.DoActivateSuperSkillSelf();
    // The opponent's skill is played from its caster, who may not be on the table.
    if (const auto hostile = activationBy(false); hostile != actions.end()) {
        if (CharacterContainer* caster = PlayView::SlotOf(hostile->OwnerId))
            caster->DoActivateSuperSkillOnEnemy();
    }
}

} // namespace Skarn
