#pragma once

#include "screens/shared/gear/GearItem.h"

namespace Skarn {

/// A place that holds a gear tile or shows the icon of its gear type; drawn by GearSocket.qml. It begins empty.
class BaseGearSlot : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    SKARN_WIDGET(BaseGearItem, gearItem)
    SKARN_WIDGET(Image, iconImage)
    SKARN_WIDGET(Widget, blurObj)
    SKARN_WIDGET(Button, button)

public:
    explicit BaseGearSlot(QObject* parent = nullptr, const char* name = "");

    void Init(Skarn::GearSlotData gearSlotData);
    void UpdateSlotData(Skarn::GearSlotData gearSlotData) { m_gearSlotData = std::move(gearSlotData); }
    const Skarn::GearSlotData& GearSlotData() const { return m_gearSlotData; }

    void SetGearItemData(Skarn::GearItemData gearItemData);
    /// The last piece, also after the slot was emptied.
    const Skarn::GearItemData& GearItemData() const { return gearItem.GearItemData(); }
    bool IsBusy() const { return gearItem.Active(); }

    void ShowItem();
    void HideItem();
    void RemoveGearItemData() { HideItem(); }

    void ToggleButton(bool enable) { button.SetInteractable(enable); }
    /// Shows the piece faintly in a glow, as one that is yet to be made.
    void SetBlur(bool enable) { blurObj.SetActive(enable); }

protected:
    virtual void OnButtonClick() = 0;
    virtual void OnShow() { }
    virtual void OnHide() { }

private:
    Skarn::GearSlotData m_gearSlotData;
};

/// A slot of a hero.
class GearSlot : public BaseGearSlot {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseGearSlot::BaseGearSlot;

    /// The action is told whether the slot holds a piece.
    void SetOnClickAction(std::function<void(bool)> action) { m_onClickAction = std::move(action); }

private:
    void OnButtonClick() override;

    std::function<void(bool)> m_onClickAction;
};

/// A slot of the forge, whose piece has a caption and a button that takes it out.
class ForgeGearSlot : public BaseGearSlot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, closeButton)
    SKARN_WIDGET(Label, text)

public:
    explicit ForgeGearSlot(QObject* parent = nullptr, const char* name = "");

    void SetOnClickAction(std::function<void()> action) { m_onClickAction = std::move(action); }
    void SetDescription(std::string description) { text.SetText(std::move(description)); }

    /// Raised once the slot is empty.
    Event<ForgeGearSlot&> CloseButtonClicked;

private:
    void OnButtonClick() override;
    void OnShow() override { ShowExtras(true); }
    void OnHide() override { ShowExtras(false); }
    void ShowExtras(bool isShown);

    std::function<void()> m_onClickAction;
};

} // namespace Skarn
