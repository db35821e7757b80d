/*
 * Switches a gear slot between two pictures: the icon of its gear type while free, and the tile of
 * the fitted piece. ShowItem and HideItem set the two in opposite ways, so callers should not
 * toggle one alone. A tap on GearSlot tells the action whether the slot is busy and then clicks;
 * ForgeGearSlot calls its action without either, and has a close button that removes the piece.
 */
#include "screens/shared/gear/GearSlot.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"

namespace Skarn {

BaseGearSlot::BaseGearSlot(QObject* parent, const char* name)
    : Widget(parent, name)
{
    gearItem.SetActive(false);
    blurObj.SetActive(false);
    button.OnClick.Add(this, &BaseGearSlot::OnButtonClick);
}

void BaseGearSlot::Init(Skarn::GearSlotData gearSlotData)
{
    UpdateSlotData(std::move(gearSlotData));
    const GearsSettings& gears = SkarnSettings::Instance()->GearsSettings();
    iconImage.SetPicture(gears.GetGearIcon(gears.GetGearTypeByGearTypeId(m_gearSlotData.GearType)));
}

void BaseGearSlot::SetGearItemData(Skarn::GearItemData gearItemData)
{
    gearItem.Init(std::move(gearItemData));
    ShowItem();
}

void BaseGearSlot::ShowItem()
{
    gearItem.SetActive(true);
    iconImage.SetActive(false);
    OnShow();
}

void BaseGearSlot::HideItem()
{
    gearItem.SetActive(false);
    iconImage.SetActive(true);
    OnHide();
}

void GearSlot::OnButtonClick()
{
    // The action is copied in case it sets another one, and IsBusy is read before it runs, so it
    // learns the state at the tap.
    if (const auto action = m_onClickAction)
        action(IsBusy());
    PlaySfx(ESfxType::Click);
}

ForgeGearSlot::ForgeGearSlot(QObject* parent, const char* name)
    : BaseGearSlot(parent, name)
{
    ShowExtras(false);
    closeButton.OnClick.Add(this, [this] {
        // The piece is removed before the event is raised, so listeners are told after the
        // removal.
        RemoveGearItemData();
        CloseButtonClicked.Raise(*this);
    });
}

void ForgeGearSlot::OnButtonClick()
{
    if (const auto action = m_onClickAction)
        action();
}

void ForgeGearSlot::ShowExtras(bool isShown)
{
    closeButton.SetActive(isShown);
    text.SetActive(isShown);
}

} // namespace Skarn
