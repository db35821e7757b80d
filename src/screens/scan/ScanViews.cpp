/*
 * Ties the viewfinder to the Scan game mode, and each popup class to the popup type by which it is
 * asked for, so that a further popup needs both a class and a type here.
 */
#include "screens/scan/ScanViews.h"

#include "screens/scan/ScanHUD.h"
#include "screens/scan/ScannedHeroPopups.h"
#include "screens/scan/StarterKitPopup.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterScanViews(UIManager& ui)
{
    ui.AddHud<ScanHUD>({EGameMode::Scan});
    ui.AddPopup<NewHeroPopup>(EPopupType::NewHeroPopup);
    ui.AddPopup<LevelUpHeroPopup>(EPopupType::LevelUpHeroPopup);
    ui.AddPopup<TransitionLevelHeroPopup>(EPopupType::TransitionLevelHeroPopup);
    ui.AddPopup<MaxLevelHeroPopup>(EPopupType::MaxLevelHeroPopup);
    ui.AddPopup<StarterKitPopup>(EPopupType::StarterKitPopup);
}

} // namespace Skarn
