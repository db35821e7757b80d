/*
 * Implements a one-shot timer handle that does not measure time itself: an outside ISystemTimer
 * supplies the clock and calls OnTimerFinished. SetTimer arms the handle, and finishing or
 * stopping it detaches it from that timer.
 */
#include "net/protocol/TimedCallback.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DateTimeHelpers.h"

namespace Skarn {
namespace {

// A tick is 100 ns, so 1500 ms become 15,000,000 ticks.
constexpr std::int64_t TICKS_PER_MILLISECOND = 10000;

} // namespace

void TimedCallback::SetTimer(
    std::int64_t durationMilliseconds, std::function<void()> timerCallback, ISystemTimer& externTimer)
{
    SetStartTimeTicks(DateTimeHelpers::GetTotalTicks(externTimer.UtcNow()));
    SetDurationTicks(durationMilliseconds * TICKS_PER_MILLISECOND);
    m_callback = std::move(timerCallback);
    m_activeTimer = &externTimer;
    m_isActive = true;
}

void TimedCallback::OnTimerFinished()
{
    if (!m_isActive || !m_activeTimer)
        return;
    m_isActive = false;
    // The callback is moved out first, so it runs at most once and survives a Clear made from
    // inside it.
    ActionHelpers::SafeInvoke(std::exchange(m_callback, {}));
    Stop();
    onTimer.Raise(*this);
}

void TimedCallback::SetStartTimeTicks(std::int64_t ticks)
{
    m_startTimeTicks = ticks;
    UpdateEndTime();
}

void TimedCallback::SetDurationTicks(std::int64_t ticks)
{
    m_durationTicks = ticks;
    UpdateEndTime();
}

double TimedCallback::TimeLeftSeconds() const
{
    // The division drops part milliseconds: 15,009,999 ticks give 1.5 seconds.
    const std::chrono::milliseconds wholeMilliseconds(TimeLeftTicks() / TICKS_PER_MILLISECOND);
    return std::chrono::duration<double>(wholeMilliseconds).count();
}

bool TimedCallback::IsValid() const
{
    return m_startTimeTicks > 0 && m_endTimeTicks > 0 && m_activeTimer;
}

void TimedCallback::Stop()
{
    m_isActive = false;
    // Detaching before the call makes a nested or second Stop harmless.
    if (ISystemTimer* timer = std::exchange(m_activeTimer, nullptr)) {
        m_startTimeTicks = m_durationTicks = m_endTimeTicks = 0;
        timer->Stop(*this);
    }
}

void TimedCallback::Clear()
{
    onTimer.Clear();
    m_callback = {};
    Stop();
}

} // namespace Skarn
