/*
 * Joins the match of an invitation and brings up the play view for it. Initialize hangs the
 * battle's handlers before it sends the join, so they are in place for whatever the battle reports
 * next.
 */
#include "battle/modes/DuelMode.h"

#include "battle/PlayView.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/requests/GameRequestData.h"
#include "ui/UIManager.h"

namespace Skarn {

void DuelMode::Initialize(Action successHandler, Action errorHandler, const GameModeData& data)
{
    const auto* invitation = Find<GameRequestData>(data, "gameRequestData");
    UIManager::ShowWaitingScreen();
    SetUpBattle(EGameMode::Duel, GameData::Instance()->IsArMode(), std::move(successHandler));
    // A missing invitation ends the test early, so it is not dereferenced. The battle is already
    // set up by now, and errorHandler has to lead to its Deinit.
    if (!invitation || !ServerManager::Instance()->JoinMatch(*invitation))
        Refuse("[DuelMode::Initialize] Join ERROR. Join data invalid.", errorHandler);
}

void DuelMode::StartMode()
{
    const bool isAr = GameData::Instance()->IsArMode();
    if (isAr)
        PlayView::SetTrackedImages(2);
    PlayView::Show(isAr);
    EnterPlay();
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::InGame);
}

void DuelMode::Deinit()
{
    Log::Warning("[DuelMode::Deinit] Duel deinit.");
    UIManager::HidePopup(EPopupType::YourTeamPopup);
    BattleMode::Deinit();
}

void DuelMode::ExitMode()
{
    Log::Warning("[DuelMode::ExitMode] Duel exit.");
    BattleMode::ExitMode();
}

} // namespace Skarn
