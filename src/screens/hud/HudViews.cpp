/*
 * Tells the UI manager which class serves which game mode, screen, panel and popup, and hands the
 * blessing panel and the team popup the functions they work with.
 */
#include "screens/hud/HudViews.h"

#include "battle/BattleController.h"
#include "screens/hud/BattleHUD.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"
#include "screens/hud/preview/PreviewHUD.h"
#include "screens/hud/preview/SelectCharacterPopup.h"
#include "screens/meta/selection/HeroSelectionScreen.h"
#include "screens/meta/team/YourTeamPopup.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/UIManager.h"

namespace Skarn {

namespace {

// Given to the blessing panel as its ResultSender, so the panel need not know the controller. A
// result that arrives while no controller exists is dropped. The span only views the panel's own
// list of taps.
void SendBlessResult(const std::string& playerId, std::span<const float> zonePlaces)
{
    if (BattleController* controller = BattleController::Instance())
        controller->BlessSendResult(playerId, zonePlaces);
}

} // namespace

void RegisterHudViews(UIManager& ui)
{
    ui.AddHud<BattleHUD>({EGameMode::Single, EGameMode::Duel, EGameMode::Training, EGameMode::DebugReplay});
    ui.AddHud<PreviewHUD>({EGameMode::Preview});
    ui.AddPanel<BlessingScale_2_Panel>(EPanelType::BlessingScale, SendBlessResult);
    ui.AddScreen<HeroSelectionScreen>(EScreenType::HeroSelectionScreen);
    ui.AddPopup<YourTeamPopup>(EPopupType::YourTeamPopup, OwnedFighters);
    ui.AddPopup<SelectCharacterPopup>(EPopupType::SelectCharacterPopup);
}

} // namespace Skarn
