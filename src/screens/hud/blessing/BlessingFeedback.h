#pragma once

#include "presentation/hud/ScreenVfx.h"
#include "screens/hud/labels/FillTimerUI.h"
#include "ui/common/VisualEffect.h"

namespace Skarn {

/// A value that hits raise towards a maximum; drawn by MeterBar.qml.
class BlessingMeter : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, image)
    SKARN_WIDGET(Label, text)
    SKARN_WIDGET(Widget, fullMeterVFX)
    SKARN_WIDGET(BlessingBarVFX, vfx)

public:
    using Widget::Widget;

    /// The meter stands at `statringValue`, where its bar is empty.
    void Reset(float statringValue, float maxAmount);
    void Reset(float statringValue) { Reset(statringValue, m_maxAmount); }
    void Add(float value);
    bool IsMaxed() const { return m_amount >= m_maxAmount; }

private:
    void DisplayValue();

    float m_statringValue = 0;
    float m_amount = 0;
    float m_maxAmount = 10;
};

/// Marks the place of the last tap. Its style is "good" or "bad".
class StopMarker : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, multiplierText)
    SKARN_PROPERTY(float, place, Place, 0)

public:
    using Widget::Widget;

    void Set(float value, bool good);
    void Hide() { SetActive(false); }
};

/// What one tap gave, rising from the gauge. The style of a slot is "gain", "full" or "miss".
class ValueGiftX2 : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, damageGiftText)
    SKARN_WIDGET(Label, energyGiftText)
    SKARN_PROPERTY(float, place, Place, 0)

public:
    ValueGiftX2();

    bool IsFreeToUse() const { return !Active(); }
    void SetDamage(float value) { ShowValue(damageGiftText, value); }
    void SetEnergy(float value) { ShowValue(energyGiftText, value); }
    void SetDamageFull();
    void SetEnergyFull();
    void SetMiss();
    void StartMove();

private:
    static void ShowValue(Label& slot, float value);
    static void ShowText(Label& slot, std::string text, const QString& style);
    void Release();
};

/// Lifts a label from its place while it fades; the tween is that of the motion.
Tween FloatAway(Widget& label, float fadeDelay = 0.4f, float fadeSeconds = 0.4f);

namespace Scale_2 {

/// The countdown of the round's blessing: the game ends with it, unless the last tap ends the game first.
class BlessingTimer : public FillTimerUI {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundBlessingTimer)

public:
    using FillTimerUI::FillTimerUI;

protected:
    void OnCount(float timerTime) override;
};

} // namespace Scale_2

} // namespace Skarn
