#pragma once

#include "engine/widgets/Widgets.h"
#include "screens/shared/gear/GearItemData.h"

namespace Skarn {

/// The tile of one gear piece, framed in its rarity's colour (the widget's tint); drawn by GearTile.qml.
class BaseGearItem : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, iconImage)
    SKARN_WIDGET(Widget, disabledFrameObject)
    SKARN_WIDGET(Widget, iconNewObject)
    SKARN_WIDGET(Button, button)

public:
    explicit BaseGearItem(QObject* parent = nullptr, const char* name = "");

    /// A tile without a name of its own takes the gear id.
    void Init(Skarn::GearItemData gearItemData);
    const Skarn::GearItemData& GearItemData() const { return m_gearItemData; }

    void SetFrameColor(QColor color) { SetTint(color); }
    void SetIcon(std::string picture) { iconImage.SetPicture(std::move(picture)); }
    void ToggleNewObject(bool enable) { iconNewObject.SetActive(enable); }
    /// Greys the tile when no piece is free.
    void HandleDisabledFrame() { disabledFrameObject.SetActive(m_gearItemData.Available() <= 0); }
    virtual void DisableItem() { SetFrameColor(Qt::black); }

    /// Until it has one, the tile lets touches through to whatever holds it.
    void SetOnClickAction(std::function<void()> action);

protected:
    virtual void OnButtonClick();

private:
    Skarn::GearItemData m_gearItemData;
    std::function<void()> m_onClickAction;
};

/// A tile with a count, which clicks when tapped.
class GearItem : public BaseGearItem {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, itemCountText)

public:
    using BaseGearItem::BaseGearItem;

    void SetItemCount(int count) { itemCountText.SetText("x" + std::to_string(count)); }
    void DisableItem() override;

private:
    void OnButtonClick() override;
};

/// A silent tile without a count.
using LibraryGearItem = BaseGearItem;

} // namespace Skarn
