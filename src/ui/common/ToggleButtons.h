#pragma once

#include "engine/widgets/Widgets.h"

namespace Skarn {

/// A button that flips between two states.
class BaseToggleButton : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    SKARN_WIDGET(Button, button)

public:
    explicit BaseToggleButton(QObject* parent = nullptr, const char* name = "");

    /// The toggle's state, not whether it is visible.
    bool IsActive() const { return m_isActive; }
    /// Raises no event.
    void SetActiveStateTo(bool isActive);

    std::uint8_t Id = 0;
    /// Raised with the id, before the state flips.
    Event<std::uint8_t> OnClick;
    Event<> activeBoundEvent;
    Event<> inactiveBoundEvent;

protected:
    virtual void UpdateView() = 0;

private:
    void OnButtonClick();

    bool m_isActive = false;
};

/// A switch whose knob slides; drawn by SwitchButton.qml.
class AnimateToggleButton : public BaseToggleButton {
    Q_OBJECT
    QML_ELEMENT
    /// 0 at the inactive position, 1 at the active one.
    SKARN_PROPERTY(float, knob, Knob, 0)
    SKARN_PROPERTY(bool, lit, Lit, false)

public:
    using BaseToggleButton::BaseToggleButton;

private:
    void UpdateView() override;

    Tween m_slide;
};

/// A toggle that shows one of two groups.
class DefaultToggleButton : public BaseToggleButton {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, activeObject)
    SKARN_WIDGET(Widget, inactiveObject)

public:
    explicit DefaultToggleButton(QObject* parent = nullptr, const char* name = "");

private:
    void UpdateView() override;
};

/// A button that shows one of two groups, chosen by its owner; a click changes nothing by itself.
class ToggleIcon : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, button)
    SKARN_WIDGET(Widget, activeObject)
    SKARN_WIDGET(Widget, inactiveObject)

public:
    explicit ToggleIcon(QObject* parent = nullptr, const char* name = "");

    void UpdateView(bool isActive);

    Event<> boundEvent;
};

} // namespace Skarn
