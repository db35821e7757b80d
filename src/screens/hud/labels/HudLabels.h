#pragma once

#include "engine/widgets/Widgets.h"

namespace Skarn {

/// The number of the round.
class RoundInfoUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, infoText)

public:
    using Widget::Widget;

    void Show(int round);
    void Hide() { SetActive(false); }
};

/// The number of a dungeon's level.
class GameLevelInfoUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, infoText)

public:
    using Widget::Widget;

    void Show(int level);
    void Hide() { SetActive(false); }
};

/// How many fighters a side has left.
class FightersNumberUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, numberText)

public:
    using Widget::Widget;

    void Show(int number);
    void UpdateNumber(int number) { numberText.SetText(std::to_string(number)); }
    void Hide() { SetActive(false); }
};

/// A part of the HUD that fades in and out.
class FadingWidget : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Widget::Widget;

    virtual void Hide();
    virtual void ForceHide();

protected:
    void FadeIn();
};

/// What the blessing gave a side: its energy and its damage coefficient.
class ScaleStats : public FadingWidget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, energyText)
    SKARN_WIDGET(Label, damageCoefText)

public:
    using FadingWidget::FadingWidget;

    void Show(int energy, float damageCoef);
    void UpdateDamageCoef(float damageCoef);
    void UpdateEnergy(int energy) { energyText.SetText(std::to_string(energy)); }
};

/// A damage coefficient by itself.
class DamageCoefHUD : public FadingWidget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, damagCoefText)

public:
    using FadingWidget::FadingWidget;

    void Show(float damageCoef);
    void UpdateDamageCoef(float damageCoef);
};

} // namespace Skarn
