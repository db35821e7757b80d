/*
 * Ties each menu screen and popup class to the enum value under which UIManager knows it. Code
 * elsewhere shows a view by that value alone and needs no header of its class, unless it wants to
 * call the view afterwards.
 */
#include "screens/meta/MenuViews.h"

#include "screens/meta/campaign/DungeonSelectionScreen.h"
#include "screens/meta/daily/DailyBonusPopups.h"
#include "screens/meta/debriefing/DebriefingScreen.h"
#include "screens/meta/debriefing/RankUpPopup.h"
#include "screens/meta/menu/GameModeSelectionScreen.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "screens/meta/menu/SortingRoots.h"
#include "screens/meta/profile/PlayerRankPopup.h"
#include "screens/meta/profile/ProfileScreen.h"
#include "screens/meta/settings/FeedbackPopups.h"
#include "screens/meta/settings/SettingsPopup.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterMenuViews(UIManager& ui)
{
    ui.AddScreen<MainMenuScreen>(EScreenType::MainMenuScreen);
    ui.AddScreen<GameModeSelectionScreen>(EScreenType::GameModeSelectionScreen);
    // Campaign::StartDungeonSelection casts the screen shown under this value to
    // DungeonSelectionScreen. With another class registered here the cast would give null, and the
    // progress would never reach the screen.
    ui.AddScreen<DungeonSelectionScreen>(EScreenType::DungeonSelectionScreen);
    ui.AddScreen<DebriefingScreen>(EScreenType::DebriefingScreen);
    ui.AddScreen<ProfileScreen>(EScreenType::ProfileScreen);

    ui.AddPopup<SettingsPopup>(EPopupType::SettingsPopup);
    ui.AddPopup<RateUsPopup>(EPopupType::RateUsPopup);
    ui.AddPopup<WhatsNewPopup>(EPopupType::WhatsNewPopup);
    ui.AddPopup<FilterPopUp>(EPopupType::FilterPopup);
    ui.AddPopup<PlayerRankPopup>(EPopupType::PlayerRankPopup);
    ui.AddPopup<RankUpPopup>(EPopupType::RankUpPopup);
    ui.AddPopup<DailyBonusActivePopup>(EPopupType::DailyBonusActivePopup);
    ui.AddPopup<DailyBonusInactivePopup>(EPopupType::DailyBonusInactivePopup);
}

} // namespace Skarn
