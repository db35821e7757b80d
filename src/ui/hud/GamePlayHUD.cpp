/*
 * Shows and hides the message and the waiting notice, both hidden from construction on. Whether
 * waitingRoot is active also tells whether the ring's endless turn is running, so the two are
 * switched together.
 */
#include "ui/hud/GamePlayHUD.h"

#include "ui/UIManager.h"

namespace Skarn {

namespace {

constexpr float RingTurnSeconds = 2;

} // namespace

GamePlayHUD::GamePlayHUD()
{
    messageRoot.SetActive(false);
    waitingRoot.SetActive(false);
}

void GamePlayHUD::ShowWaitingNotice(const std::string& text)
{
    waitingText.SetText(text);
    // While the notice is up only its text changes; going on would set the ring back to 0 with
    // each call.
    if (waitingRoot.Active())
        return;
    waitingRoot.SetActive(true);
    waitingRing.SetRotation(0);
    m_ringTurn = Tween::Rotate(waitingRing, 360, RingTurnSeconds).Ease(QEasingCurve::Linear).Loop();
}

void GamePlayHUD::HideWaitingNotice()
{
    if (!waitingRoot.Active())
        return;
    waitingRoot.SetActive(false);
    waitingText.SetText("");
    m_ringTurn.Kill();
}

void GamePlayHUD::ShowMessage(const std::string& message)
{
    messageRoot.SetActive(true);
    SetMessage(message);
}

void GamePlayHUD::HideMessage()
{
    messageRoot.SetActive(false);
    SetMessage("");
}

void GamePlayHUD::OnShowMatchmakingScreenBtnClick()
{
    UIManager::ShowScreen(EScreenType::MatchmakingQrScreen);
}

} // namespace Skarn
