/*
 * Shows a gear piece and passes on its taps. The tile starts without a reaction to touch;
 * SetOnClickAction switches the button on, and an empty action switches it off again.
 */
#include "screens/shared/gear/GearItem.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"

namespace Skarn {

BaseGearItem::BaseGearItem(QObject* parent, const char* name)
    : Widget(parent, name)
{
    disabledFrameObject.SetActive(false);
    iconNewObject.SetActive(false);
    button.SetInteractable(false);
    button.OnClick.Add(this, &BaseGearItem::OnButtonClick);
}

void BaseGearItem::Init(Skarn::GearItemData gearItemData)
{
    m_gearItemData = std::move(gearItemData);
    if (objectName().isEmpty())
        SetName(m_gearItemData.Id);

    const GearsSettings& gears = SkarnSettings::Instance()->GearsSettings();
    SetIcon(gears.GetGearIcon(m_gearItemData.Id));
    // This sets the tint anew, so the black of DisableItem lasts only if that is called after
    // Init.
    SetFrameColor(gears.GetRarityColor(m_gearItemData.RarityType));
}

void BaseGearItem::SetOnClickAction(std::function<void()> action)
{
    m_onClickAction = std::move(action);
    button.SetInteractable(bool(m_onClickAction));
}

void BaseGearItem::OnButtonClick()
{
    // Runs a copy, so that an action which replaces m_onClickAction does not destroy itself while
    // running.
    if (const auto action = m_onClickAction)
        action();
}

void GearItem::DisableItem()
{
    BaseGearItem::DisableItem();
    itemCountText.SetActive(false);
}

void GearItem::OnButtonClick()
{
    PlaySfx(ESfxType::Click);
    BaseGearItem::OnButtonClick();
}

} // namespace Skarn
