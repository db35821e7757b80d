/*
 * Moves an arrow by a clock that runs at the settings' speed, and maps that clock to a curve time
 * and a position through BlessingSweep. SetBlessing must come before the toss for a border and
 * before Run. The curve time of the last frame stays readable after Stop.
 */
#include "screens/hud/training/BlessingTapIndicator.h"

#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "screens/hud/blessing/BlessingSweep.h"

namespace Skarn {

BlessingTapIndicator::BlessingTapIndicator(QObject* parent, const char* name, BlessingTapGauge& gauge)
    : Widget(parent, name)
    , m_gauge(gauge)
{
}

void BlessingTapIndicator::SetBlessing(std::shared_ptr<const IBlessingProvider> blessing)
{
    m_blessing = std::move(blessing);
    m_gauge.SetGauge(m_blessing->Zones());
}

void BlessingTapIndicator::ResetArrowPosForseRandom()
{
    const bool startsRight = Random::Value() > 0.5f;
    m_elapsedTime = startsRight ? RightBorderTime() : 0;
    SetArrowPos(startsRight ? BlessingSweep::RightBorder : BlessingSweep::LeftBorder);
}

void BlessingTapIndicator::Run()
{
    // Ending the old routine keeps two from advancing one clock. The elapsed time is not reset, so
    // the arrow sets out from the tossed border.
    Stop();
    Reset();
    if (m_blessing && m_blessing->IsPlayable())
        StartRoutine(Move());
}

Routine BlessingTapIndicator::Move()
{
    // With a curve length of 2, a start at 0 turns once the clock passes 2, then 4.
    float nextTurn = m_elapsedTime + m_blessing->Curve().Length();
    OnChangeDirection();
    while (true) {
        AnimatorUpdate();
        co_await EndOfFrame();
        m_elapsedTime += Time::DeltaTime() * m_blessing->Speed();
        if (m_elapsedTime > nextTurn) {
            nextTurn += m_blessing->Curve().Length();
            OnChangeDirection();
        }
    }
}

void BlessingTapIndicator::AnimatorUpdate()
{
    m_curveTime = BlessingSweep::CurveTime(*m_blessing, m_elapsedTime);
    SetArrowPos(BlessingSweep::ArrowPos(*m_blessing, m_curveTime));
}

void BlessingScale::OnChangeDirection()
{
    PlaySfx(ESfxType::BlessPanelRun);
}

Routine BlessingScale::SlideBack()
{
    constexpr float HalfGaugesPerSecond = 4.5f;

    while (ArrowPos() > BlessingSweep::LeftBorder) {
        co_await EndOfFrame();
        // The clamp lands exactly on the border, which ends the loop.
        SetArrowPos(std::max(ArrowPos() - HalfGaugesPerSecond * Time::DeltaTime(), BlessingSweep::LeftBorder));
    }
}

void BlessingUI::SetBlessing(std::shared_ptr<const IBlessingProvider> blessing)
{
    BlessingTapIndicator::SetBlessing(std::move(blessing));
    serverCurve = Blessing()->Curve();
    Run();
}

void BlessingTimer::Start(float time)
{
    // A start at 5.5 ticks first at 5, then at 4; a start at 5 ticks on the first count.
    m_nextTick = std::trunc(time);
    Show(time);
    Run();
}

void BlessingTimer::OnCount(float timerTime)
{
    if (timerTime <= m_nextTick) {
        --m_nextTick;
        PlaySfx(ESfxType::BlessPanelTimerTick);
    }
}

} // namespace Skarn
