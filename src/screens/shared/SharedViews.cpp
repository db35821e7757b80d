#include "screens/shared/SharedViews.h"

#include "screens/shared/gear/GearInfoPopUp.h"
#include "screens/shared/rewards/ChestRewardPopup.h"
#include "screens/shared/rewards/OpenChestPopups.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterSharedViews(UIManager& ui)
{
    ui.AddPopup<GearInfoPopUp>(EPopupType::GearInfoPopup);
    ui.AddPopup<ChestRewardPopup>(EPopupType::ChestRewardPopup);
    ui.AddPopup<OpenChestPopup>(EPopupType::OpenChestPopup);
    ui.AddPopup<OpenChestDebriefingPopup>(EPopupType::OpenChestDebriefingPopup);
}

} // namespace Skarn
