/*
 * Sweeps an arrow back and forth over a gauge and tells where it stood when it stopped. A routine
 * adds scaled frame time to m_elapsedTime, and AnimatorUpdate turns that into a curve time and a
 * position between the borders. SetBlessing has to come before RandomizeDirection and Run, since
 * both read the blessing without a check. RandomizeDirection picks the border, and Run then starts
 * from it.
 */
#include "screens/hud/blessing/RoundBlessingScale.h"

#include "core/helpers/Format.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "screens/hud/blessing/BlessingSweep.h"

namespace Skarn {

void BlessingTapGauge2::SetGauge(const BlessingZone& zone, bool instant)
{
    constexpr float ResizeSeconds = 0.25f;

    Tween::KillAll(*this);
    if (instant)
        SetSize01(zone.Width);
    else
        Tween::Value(*this, Size01(), zone.Width, ResizeSeconds, [this](float size) { SetSize01(size); });
}

namespace Scale_2 {

void BlessingScale::SetBlessing(
    const std::string& fighterId, std::shared_ptr<const IBlessingProvider> blessing, int step)
{
    m_blessing = std::move(blessing);
    gauge.SetGauge(m_blessing->GetZone(step), step == 0);
    minText.SetText(Format("{0:0.##}", std::max(m_blessing->MinDamageIncrease(), 0.0f)));
    maxText.SetText(Format("{0:0.##}", m_blessing->MaxDamageIncrease()));
    characterIcon.SetPicture(SkarnSettings::Instance()->CharactersSettings().GetCharacterIcon(fighterId));
}

void BlessingScale::RandomizeDirection()
{
    HideGauge();
    m_directionMultiplier = Random::Value() >= 0.5f ? 1 : -1;
    AnimatorUpdate();
}

void BlessingScale::Run()
{
    Stop(false);
    m_elapsedTime = 0;
    // The arrow sets off from a border towards the other, which is no turn: only the ends of its sweeps are.
    m_curveTime = 0;
    SetArrowPos(BlessingSweep::ArrowPos(*m_blessing, m_curveTime) * m_directionMultiplier);
    m_moveDirection = m_directionMultiplier > 0 ? EScaleMoveDirection::Right : EScaleMoveDirection::Left;
    // The shrinking begun by Stop(true) may not be over, and would take the arrow away again.
    Tween::KillAll(gaugeArrow);
    gaugeArrow.SetScale(1);
    StartRoutine(Move());
}

void BlessingScale::Stop(bool animate)
{
    constexpr float ShrinkSeconds = 0.25f;

    if (animate)
        Tween::Scale(gaugeArrow, 0, ShrinkSeconds);
    // m_curveTime keeps its last value, so GetMiddleAbsCurvePos still gives the arrow's place
    // after the stop.
    StopAllRoutines();
}

void BlessingScale::HideGauge()
{
    Tween::KillAll(gaugeArrow);
    gaugeArrow.SetScale(0);
}

void BlessingScale::Clear()
{
    Stop(false);
    HideGauge();
    Tween::KillAll(gauge);
    gauge.SetSize01(1);
    minText.SetText({});
    maxText.SetText({});
    characterIcon.SetPicture({});
}

float BlessingScale::GetMiddleAbsCurvePos() const
{
    // With EvaluatePos at 0.25 the arrow stands at -0.75 or 0.75, and this gives 0.75 for both.
    // Without a blessing it is 0.
    return m_blessing ? 1 - m_blessing->EvaluatePos(m_curveTime) : 0;
}

Routine BlessingScale::Move()
{
    while (true) {
        AnimatorUpdate();
        co_await EndOfFrame();
        m_elapsedTime += Time::DeltaTime() * m_blessing->Speed();
    }
}

void BlessingScale::AnimatorUpdate()
{
    // For a curve 2 long, an elapsed time of 3 folds back to 2 - |3 - 2| = 1.
    m_curveTime = BlessingSweep::CurveTime(*m_blessing, m_elapsedTime);
    const float x = BlessingSweep::ArrowPos(*m_blessing, m_curveTime) * m_directionMultiplier;
    // An arrow that stands still keeps its direction.
    if (x != ArrowPos())
        SetMoveDirection(x > ArrowPos() ? EScaleMoveDirection::Right : EScaleMoveDirection::Left);
    // Stored last, because the comparison above needs the place from the previous update.
    SetArrowPos(x);
}

void BlessingScale::SetMoveDirection(EScaleMoveDirection direction)
{
    if (std::exchange(m_moveDirection, direction) != direction)
        OnHitBorder.Raise();
}

} // namespace Scale_2

} // namespace Skarn
