/*
 * Keeps one label and one button in step with two texts: the request's message, stored in
 * m_message, and a notice laid over it. The button's active state is the record that a notice is
 * up, so label, button and way out change together. Showing starts the ring tweens; hiding ends
 * them and the notice.
 */
#include "ui/popups/WaitingScreen.h"

#include <cmath>

namespace Skarn {

constexpr float FullTurn = 360;
constexpr float OuterRingSpeed = 180;
constexpr float InnerRingSpeed = -270;

WaitingScreen::WaitingScreen()
{
    exitButton.SetActive(false);
    exitButton.OnClick.Add(this, [this] { OnBackButtonClick(); });
}

void WaitingScreen::SetMessage(std::string message)
{
    HideNotice();
    m_message = std::move(message);
    messageText.SetText(m_message);
}

void WaitingScreen::ShowNotice(const std::string& notice, std::function<void()> onExit)
{
    messageText.SetText(notice);
    m_onExit = std::move(onExit);
    exitButton.SetActive(true);
}

void WaitingScreen::HideNotice()
{
    if (!IsNoticeShown())
        return;
    exitButton.SetActive(false);
    m_onExit = nullptr;
    messageText.SetText(m_message);
}

void WaitingScreen::OnBackButtonClick()
{
    // The way out may take the waiting screen along.
    if (const std::function<void()> onExit = IsNoticeShown() ? m_onExit : nullptr)
        onExit();
}

void WaitingScreen::OnShow()
{
    // A second show with no hide between would otherwise leave two endless loops on each ring.
    StopRotations();
    StartRotation(outerRing, OuterRingSpeed);
    StartRotation(innerRing, InnerRingSpeed);
}

void WaitingScreen::OnHide()
{
    HideNotice();
    StopRotations();
}

void WaitingScreen::StartRotation(Widget& ring, float degreesPerSecond)
{
    ring.SetRotation(0);
    // The sign picks the direction and the size the duration: 180 gives a turn of 360 in 2
    // seconds, -270 a turn of -360 in about 1.33.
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
