/*
 * Switches the menu's daily chest between its ready and its waiting button as the reward state
 * arrives. Showing the widget subscribes to that state and asks for it; the answer either enables
 * the chest or starts a countdown routine. The countdown keeps m_timeSpan, from which both the
 * label and the open popup take their text, and at its end it asks for the state again, which
 * closes the loop.
 */
#include "screens/meta/daily/DailyBonus.h"

#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "net/reachability/NetworkManager.h"
#include "screens/meta/daily/DailyBonusPopups.h"
#include "ui/UIManager.h"

namespace Skarn {

using namespace std::chrono_literals;

namespace {

constexpr float UpdateTime = 1;

std::chrono::milliseconds TimeUntil(const QDateTime& date)
{
    // The result goes negative once the date has passed, and OnDailyRewardDataChanged relies on
    // that to spot a past date.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    return std::chrono::milliseconds(date.toMSecsSinceEpoch()) - now;
}

DailyBonusInactivePopup* LaterPopup()
{
    return UIManager::GetPopup<DailyBonusInactivePopup>(EPopupType::DailyBonusInactivePopup);
}

} // namespace

DailyBonus::DailyBonus(QObject* parent, const char* name)
    : Widget(parent, name)
{
    // Neither shows until the server has said which is true.
    dailyBonusActiveObject.SetActive(false);
    dailyBonusInactiveObject.SetActive(false);
    dailyBonusInactiveObject.OnClick.Add(this, &DailyBonus::OnDailyBonusInactivateBtnClick);
    dailyBonusActiveObject.OnClick.Add(this, [] {
        UIManager::ShowPopup(EPopupType::DailyBonusActivePopup);
        PlaySfx(ESfxType::Click);
    });
}

void DailyBonus::OnShow()
{
    // Subscribed before the fetch, so that the answer cannot arrive unheard.
    GameManager::Instance()->DailyRewardDataChanged.Add(this, &DailyBonus::OnDailyRewardDataChanged);
    GameManager::Instance()->TryToFetchDailyReward();
}

void DailyBonus::OnHide()
{
    GameManager::Instance()->DailyRewardDataChanged.RemoveAll(this);
    StopAllRoutines();
}

std::string DailyBonus::TimeToDailyReward() const
{
    // A negative span is shown as zero, and the remainder keeps the hours within 0 to 23.
    const std::chrono::hh_mm_ss time(std::max(m_timeSpan, 0ms) % 24h);
    return Format("{0:D2}:{1:D2}:{2:D2}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void DailyBonus::OnDailyRewardDataChanged(const DailyRewardData& state)
{
    // Once the clock report has been made, later states are ignored for the life of this widget.
    if (m_isInvalidAuthErrorShowed)
        return;
    Activate(state.Available && NetworkManager::IsReachable());
    // A new state replaces a running countdown, so two never write m_timeSpan in turns.
    StopAllRoutines();
    if (state.Available)
        OnHide();
    else if (TimeUntil(state.NextDate) >= 0ms || !ReportPastDate())
        StartRoutine(CountDown(state.NextDate));
}

void DailyBonus::OnDailyBonusInactivateBtnClick()
{
    // The text is set at once, since the countdown would refresh it only at its next tick.
    if (UIManager::ShowPopup(EPopupType::DailyBonusInactivePopup))
        LaterPopup()->SetTimeToDailyReward(TimeToDailyReward());
    PlaySfx(ESfxType::Click);
}

void DailyBonus::Activate(bool enable)
{
    dailyBonusActiveObject.SetActive(enable);
    dailyBonusInactiveObject.SetActive(!enable);
}

Routine DailyBonus::CountDown(QDateTime nextDate)
{
    // It waits out the last second too: asked any earlier, the server would still say no.
    do {
        // With 2.4 s left the passes show 2, 1 and 0 seconds; the last one leaves 0.4 s in
        // m_timeSpan, waits once more and ends the loop.
        m_timeSpan = TimeUntil(nextDate);
        timeText.SetText(TimeToDailyReward());
        if (LaterPopup())
            LaterPopup()->SetTimeToDailyReward(TimeToDailyReward());
        co_await WaitSeconds(UpdateTime);
    } while (m_timeSpan >= 1s);

    UIManager::HidePopup(EPopupType::DailyBonusInactivePopup);
    GameManager::Instance()->TryToFetchDailyReward();
}

/// A date that is past on arrival means that the clocks of device and server disagree. The report never opens over
/// another popup; until it can be made, the state is asked for again.
bool DailyBonus::ReportPastDate()
{
    if (UIManager::IsPopupShow() || !GameManager::Instance()->IsCarefulPopupShowed())
        return false;
    m_isInvalidAuthErrorShowed = true;
    UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_SERVER_INVALID_AUTH(), {}, ScriptLocalization::PUP_BTN_OK());
    return true;
}

} // namespace Skarn
