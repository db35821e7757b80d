#include "ui/popups/WaitingScreen.h"

#include <cmath>

namespace Skarn {

constexpr float FullTurn = 360;
constexpr float OuterRingSpeed = 180;
constexpr float InnerRingSpeed = -270;

void WaitingScreen::OnShow()
{
    StopRotations();
    StartRotation(outerRing, OuterRingSpeed);
    StartRotation(innerRing, InnerRingSpeed);
}

void WaitingScreen::OnHide()
{
    StopRotations();
}

void WaitingScreen::StartRotation(Widget& ring, float degreesPerSecond)
{
    ring.SetRotation(0);
    const Tween turn =
        Tween::Rotate(ring, std::copysign(FullTurn, degreesPerSecond), FullTurn / std::abs(degreesPerSecond));
    m_rotateTweens.push_back(turn.Ease(QEasingCurve::Linear).Loop());
}

void WaitingScreen::StopRotations()
{
    for (const Tween& turn : std::exchange(m_rotateTweens, {}))
        turn.Kill();
}

} // namespace Skarn
