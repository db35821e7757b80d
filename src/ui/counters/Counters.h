#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/common/VisualEffect.h"

namespace Skarn {

/// A value shown as text; Chip.qml draws its `counterText` beside an icon.
class BaseCounter : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, counterText)

public:
    using Widget::Widget;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

/// A whole number.
class DefaultCounter : public BaseCounter {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseCounter::BaseCounter;

    int GetValue() const { return m_value; }
    void SetValue(int value);

private:
    int m_value = 0;
};

/// A number of fragments, with their icon.
class FragmentCounter : public BaseCounter {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, image)

public:
    using BaseCounter::BaseCounter;

    void SetIcon(std::string picture) { image.SetPicture(std::move(picture)); }
    int GetValue() const { return m_value; }
    void SetValue(int value);

private:
    int m_value = 0;
};

/// A statistic that sparkles when it changes; drawn by StatChip.qml.
class ParameterCounter : public BaseCounter {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(VisualEffect, increaseValueEffect)
    SKARN_WIDGET(VisualEffect, decreaseValueEffect)

public:
    using BaseCounter::BaseCounter;

    const std::string& GetValue() const { return counterText.Text(); }
    void SetValue(std::string value) { counterText.SetText(std::move(value)); }

    void SetDiffValueForEffect(float difference);
    void LaunchIncreaseValueEffect() { increaseValueEffect.TryToLaunch(); }
    void LaunchDecreaseValueEffect() { decreaseValueEffect.TryToLaunch(); }
};

} // namespace Skarn
