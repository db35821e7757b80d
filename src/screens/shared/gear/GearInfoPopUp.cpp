#include "screens/shared/gear/GearInfoPopUp.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "ui/UIManager.h"

namespace Skarn {

GearInfoPopUp::GearInfoPopUp()
{
    closeButton.OnClick.Add(this, &GearInfoPopUp::Hide);
}

void GearInfoPopUp::Open(const GearItemData& gearItemData)
{
    // Shown twice, it stands twice on the popup stack, and so takes the back key even when it is the only popup.
    if (auto* popup = dynamic_cast<GearInfoPopUp*>(UIManager::ShowPopup(EPopupType::GearInfoPopup))) {
        popup->Init(gearItemData);
        popup->Show();
    }
}

void GearInfoPopUp::Init(const GearItemData& gearItemData)
{
    const GearsSettings& gears = SkarnSettings::Instance()->GearsSettings();
    gearItem.Init(gearItemData);
    nameText.SetText(gears.GetGearNameInfo(gearItemData.Id));
    indicatorsText.SetText(gears.GetGearIndicatorInfo(gearItemData.Id));
    descriptionText.SetText(gears.GetGearDescriptionInfo(gearItemData.Id));
    contentScroller.ScrollTo(0);
}

void GearInfoPopUp::Hide()
{
    PopupBase::Hide();
    PlaySfx(ESfxType::ClickBack);
}

void GearInfoPopUp::OnShow()
{
    PopupBase::OnShow();
    contentScroller.ScrollTo(0);
}

} // namespace Skarn
