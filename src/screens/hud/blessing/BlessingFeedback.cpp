/*
 * Shows what a tap in the blessing game brought: meters that fill, a marker at the place of the
 * tap, and labels that float away, along with the ticking of the countdown. A gift label is filled
 * slot by slot, sent off with StartMove, and hidden by Release when its motion ends, which makes
 * it free for another tap.
 */
#include "screens/hud/blessing/BlessingFeedback.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"

namespace Skarn {

namespace {

std::string ShortNumber(float value)
{
    return Format("{0:0.##}", value);
}

} // namespace

void BlessingMeter::Reset(float statringValue, float maxAmount)
{
    m_amount = m_statringValue = statringValue;
    m_maxAmount = maxAmount;
    DisplayValue();
}

void BlessingMeter::Add(float value)
{
    constexpr float PopScale = 1.4f;
    constexpr float PopSeconds = 0.3f;

    // The amount stops at the maximum: 1.75 plus 0.5 with a maximum of 2 gives 2.
    m_amount = std::min(m_amount + value, m_maxAmount);
    DisplayValue();
    // A miss adds 0 and so gets no pop.
    if (value > 0) {
        text.SetScale(PopScale);
        Tween::Scale(text, 1, PopSeconds);
    }
}

void BlessingMeter::DisplayValue()
{
    text.SetText(ShortNumber(m_amount));
    // The bar shows the share of the way from start to maximum: from 1 to 2, an amount of 1.25
    // fills 0.25. Testing IsMaxed first also avoids a division by zero when start and maximum are
    // equal.
    image.SetFill(IsMaxed() ? 1 : (m_amount - m_statringValue) / (m_maxAmount - m_statringValue));
    vfx.UpdateVFX(image.Fill());
    fullMeterVFX.SetActive(IsMaxed());
}

void StopMarker::Set(float value, bool good)
{
    multiplierText.SetText(Format("{0:F2}", value));
    SetStyle(good ? "good" : "bad");
    SetActive(true);
}

Tween FloatAway(Widget& label, float fadeDelay, float fadeSeconds)
{
    constexpr QPointF Rise(0, -345);
    constexpr float RiseSeconds = 0.8f;

    // A reused label may still carry old tweens, so they are ended before alpha and offset are put
    // back.
    Tween::KillAll(label);
    label.SetActive(true);
    label.SetAlpha(1);
    label.SetOffset({});
    // With the default arguments the fade ends after 0.4 + 0.4 = 0.8 seconds, together with the
    // rise. Callers wait on the returned motion, so a longer fade would be unfinished when it
    // completes.
    Tween::Fade(label, 0, fadeSeconds).Delay(fadeDelay).Ease(QEasingCurve::Linear);
    return Tween::Move(label, Rise, RiseSeconds).Ease(QEasingCurve::Linear);
}

ValueGiftX2::ValueGiftX2()
{
    // Starts hidden, so IsFreeToUse holds before the first tap.
    Release();
}

void ValueGiftX2::SetDamageFull()
{
    ShowText(damageGiftText, ScriptLocalization::HUD_SCALE_FULL(), "full");
}

void ValueGiftX2::SetEnergyFull()
{
    ShowText(energyGiftText, ScriptLocalization::HUD_SCALE_FULL(), "full");
}

void ValueGiftX2::SetMiss()
{
    ShowText(energyGiftText, ScriptLocalization::HUD_SCALE_MISS(), "miss");
}

void ValueGiftX2::ShowValue(Label& slot, float value)
{
    // A value of zero leaves the slot hidden, as Release left it.
    if (value > 0)
        ShowText(slot, ShortNumber(value), "gain");
}

void ValueGiftX2::ShowText(Label& slot, std::string text, const QString& style)
{
    slot.SetText(std::move(text));
    slot.SetStyle(style);
    slot.SetActive(true);
}

void ValueGiftX2::StartMove()
{
    FloatAway(*this).OnComplete([this] { Release(); });
}

void ValueGiftX2::Release()
{
    SetActive(false);
    // The slots are hidden too, or the next use could show an old text beside its own.
    damageGiftText.SetActive(false);
    energyGiftText.SetActive(false);
}

void Scale_2::BlessingTimer::OnCount(float timerTime)
{
    constexpr float TickWindow = 0.1f;

    SoundManager* sound = SoundManager::Instance();
    // Ticks just after a whole second: 3.05 leaves 0.05 and ticks, 3.5 does not. The count can
    // fall into the window several times, so a tick that is still playing is not started again.
    if (sound && std::fmod(timerTime, 1.0f) < TickWindow && !sound->IsSFXPlaying(ESfxType::BlessPanelTimerTick))
        sound->PlaySfx(ESfxType::BlessPanelTimerTick);
}

} // namespace Skarn
