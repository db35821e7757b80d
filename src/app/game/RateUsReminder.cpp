/*
 * Runs the cycle behind the rating popup. A delay sets m_needShowRateUsPopup, and
 * CheckShowRateUsPopup then shows the popup, waits for other popups to close, or leaves the flag
 * set during a battle. Being offline starts the second delay instead, and the saved completion
 * flag ends the cycle.
 */
#include "app/game/RateUsReminder.h"

#include "core/save/GameData.h"
#include "ui/UIManager.h"

namespace Skarn {

RateUsReminder::RateUsReminder(const GameManagerSettings& settings, const GameSeams& seams)
    : m_seams(seams)
    , m_firstDelayMinutes(settings.rateUsFirstDelay)
    , m_secondDelayMinutes(settings.rateUsSecondDelay)
{
}

void RateUsReminder::OnRateUsComplete()
{
    m_showRateUsDelayRoutine.Stop();
    GameData::Instance()->SetIsRateUsComplete(true);
}

void RateUsReminder::CheckShowRateUsPopup()
{
    if (!m_needShowRateUsPopup || GameData::Instance()->IsRateUsComplete() || IsIngame())
        return;
    // It never opens over another popup: it asks again once they are all closed.
    if (UIManager::IsPopupShow()) {
        // One waiting routine is enough, however often the check is called meanwhile.
        if (!m_waitForPopupsRoutine.IsRunning())
            m_waitForPopupsRoutine = StartRoutine(CheckWhenNoPopupIsShown());
        return;
    }
    m_needShowRateUsPopup = false;
    if (m_seams.isReachable())
        UIManager::ShowPopup(EPopupType::RateUsPopup);
    else
        OnRateUsLater();
}

Routine RateUsReminder::CheckWhenNoPopupIsShown()
{
    co_await WaitWhile([] { return UIManager::IsPopupShow(); });
    CheckShowRateUsPopup();
}

bool RateUsReminder::IsIngame()
{
    // An Unknown top screen counts as a battle too.
    const EScreenType top = UIManager::TopScreenType();
    return top == EScreenType::Unknown || top == EScreenType::HeroSelectionScreen
        || top == EScreenType::DebriefingScreen;
}

void RateUsReminder::ShowRateUsPopupDelay(float minutes)
{
    constexpr float secondsPerMinute = 60;
    if (GameData::Instance()->IsRateUsComplete() || m_showRateUsDelayRoutine.IsRunning())
        return;
    // The delay is given in minutes and waited in seconds: 2.5 becomes 150.
    m_showRateUsDelayRoutine = Delay(minutes * secondsPerMinute, [this] {
        // Cleared first, because the check below may start the next delay, which is refused while
        // this handle still counts as running.
        m_showRateUsDelayRoutine = {};
        m_needShowRateUsPopup = true;
        CheckShowRateUsPopup();
    });
}

} // namespace Skarn
