/*
 * Shows a fighter's health as two bars and a text, beside its damage and defence numbers. On a
 * loss the front bar drops at once and the back bar follows; on a gain the back bar leads and the
 * front one joins it at the end. Set and GotDamage store the new value and start the trailing,
 * LateUpdate moves the back bar frame by frame, and FinishTrailing brings both to the same fill.
 */
#include "presentation/hud/FighterHealth.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Skarn {

namespace {

constexpr float UpdateDelay = 0.5f;
constexpr float UpdateTime = 0.5f;
constexpr float RefillTime = 0.5f;
constexpr float EqualsThreshold = 1e-4f;

/// One step of a critically damped spring.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    // With current 1, target 0.5, speed 0, a smooth time of 0.5 and a step of 0.1, stiffness is 4,
    // decay 0.67, gap 0.5 and drift 0.2, so the next gap is 0.47 and the result 0.97.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    const float drift = (speed + stiffness * gap) * deltaTime;
    speed = (speed - stiffness * drift) * decay;
    const float nextGap = (gap + drift) * decay;
    // A changed sign means that the target was passed, so the value lands there instead of
    // swinging back.
    return gap * nextGap <= 0 ? target : target + nextGap;
}

} // namespace

FighterHealth::FighterHealth(bool isRight)
{
    SetRight(isRight);
    FinishTrailing();
}

void FighterHealth::Set(std::string title, float value, float max, QColor color)
{
    Object().SetActive(true);
    SetTitle(std::move(title));
    Set(value, max, color, false);
}

void FighterHealth::Set(float value, float max, QColor color, bool immediate)
{
    Log::Info(Format("[HPBar] {0} set HP[New:{1}; Max:{2}]. CurrValue:{3}/{4}", Object().Name(), value, max, m_curValue,
        m_maxValue));
    // Must be taken before the new values go in. From 50 of 100 to 80, the front bar stays at 0.5
    // until the trailing ends.
    const float previous = Percent();
    m_curValue = value;
    m_maxValue = max;
    if (Percent() <= previous)
        fgImage.SetFill(Percent());
    if (immediate)
        FinishTrailing();
    else
        StartTrailing(0, RefillTime);
    SetColor(color);
    UpdateHealthText();
}

void FighterHealth::GotDamage(float amount)
{
    const float value = MathHelpers::Clamp(m_curValue - amount, 0.0f, m_maxValue);
    Log::Info(Format("[HPBar] {0} Got damage {1}. CurrValue:{2}/{3}. Target:{4}", Object().Name(), amount, m_curValue,
        m_maxValue, value));
    // While the health is within its maximum, a zero or negative amount ends here, so it neither
    // heals nor restarts the trailing.
    if (!(value < m_curValue))
        return;
    m_curValue = value;
    fgImage.SetFill(Percent());
    StartTrailing(UpdateDelay, UpdateTime);
    UpdateHealthText();
}

void FighterHealth::SetDamage(int minDamage, int maxDamage)
{
    m_curMinDamage = minDamage;
    m_curMaxDamage = maxDamage;
    damagText.SetText(Format("{0}-{1}", minDamage, maxDamage));
}

void FighterHealth::SetDefence(int defenceValue)
{
    m_curDefenceValue = defenceValue;
    defenceText.SetText(Format("{0}", defenceValue));
}

void FighterHealth::UpdateDamage(int minDamage, int maxDamage)
{
    if (minDamage == m_curMinDamage && maxDamage == m_curMaxDamage)
        return;
    updateDamageVfx.Launch();
    SetDamage(minDamage, maxDamage);
}

void FighterHealth::UpdateDefence(int defenceValue)
{
    if (defenceValue == m_curDefenceValue)
        return;
    updateDefenceVfx.Launch();
    SetDefence(defenceValue);
}

void FighterHealth::LateUpdate()
{
    if (!m_needUpdate)
        return;
    if (m_delayTimer > 0) {
        m_delayTimer = std::max(0.0f, m_delayTimer - Time::DeltaTime());
        return;
    }
    const float target = std::clamp(Percent(), 0.0f, 1.0f);
    bgImage.SetFill(SmoothDamp(BgValue(), target, m_updateSpeed, m_updateTime, Time::DeltaTime()));
    // The spring only nears its target, so a small gap counts as arrival.
    if (std::abs(BgValue() - target) <= EqualsThreshold)
        FinishTrailing();
}

// Leaves m_updateSpeed as it is: a hit during the trailing starts the delay afresh, and the back
// bar then goes on from the speed it had.
void FighterHealth::StartTrailing(float delay, float smoothTime)
{
    m_needUpdate = true;
    m_delayTimer = delay;
    m_updateTime = smoothTime;
}

void FighterHealth::FinishTrailing()
{
    m_needUpdate = false;
    m_updateSpeed = 0;
    fgImage.SetFill(Percent());
    bgImage.SetFill(Percent());
}

void FighterHealth::UpdateHealthText()
{
    healthText.SetText(Format("{0}/{1}", MathHelpers::RoundToInt(m_curValue), MathHelpers::RoundToInt(m_maxValue)));
}

} // namespace Skarn
