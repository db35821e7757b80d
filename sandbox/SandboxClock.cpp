/*
 * Keeps a count of ticks and a map of timers sorted by their end. ScheduleCallback files a timer,
 * Stop removes it, and Advance runs the due ones in order while it moves the count forward.
 */
#include "sandbox/SandboxClock.h"

#include "core/helpers/DateTimeHelpers.h"

#include <cmath>

namespace Skarn {
namespace {

constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr std::int64_t TICKS_PER_MILLISECOND = 10000;

} // namespace

SandboxClock::SandboxClock(const QDateTime& start)
    : m_nowTicks(DateTimeHelpers::GetTotalTicks(start))
{
}

SandboxClock::~SandboxClock()
{
    // The map is emptied first, so a timer that calls Stop while being cleared does not disturb
    // this loop.
    for (const auto& [end, timer] : std::exchange(m_timersByEnd, {}))
        timer->Clear();
}

void SandboxClock::Advance(double seconds)
{
    // For example, 0.02 seconds are 200000 ticks.
    const std::int64_t target = m_nowTicks + std::llround(seconds * MILLISECONDS_PER_SECOND * TICKS_PER_MILLISECOND);
    // The first entry is looked up afresh each round, so a callback may add or stop timers, and
    // one that it adds before the target still runs in this call.
    while (!m_timersByEnd.empty() && m_timersByEnd.begin()->first <= target) {
        const auto due = m_timersByEnd.extract(m_timersByEnd.begin());
        m_nowTicks = std::max(m_nowTicks, due.key());
        due.mapped()->OnTimerFinished();
    }
    m_nowTicks = target;
}

QDateTime SandboxClock::UtcNow() const
{
    return QDateTime::fromMSecsSinceEpoch(m_nowTicks / TICKS_PER_MILLISECOND, Qt::UTC);
}

std::shared_ptr<ITimedCallback> SandboxClock::ScheduleCallback(float delaySec, std::function<void()> onTime)
{
    // At least a millisecond, so that a timer which restarts itself cannot hold time still.
    const std::int64_t milliseconds = std::max<std::int64_t>(1, std::llround(delaySec * MILLISECONDS_PER_SECOND));
    auto timer = std::make_shared<TimedCallback>();
    timer->SetTimer(milliseconds, std::move(onTime), *this);
    // The map shares ownership, so a timer still runs if the caller drops its handle.
    m_timersByEnd.emplace(timer->EndTimeTicks(), timer);
    return timer;
}

void SandboxClock::Stop(const ITimedCallback& handle)
{
    std::erase_if(m_timersByEnd, [&](const auto& entry) { return entry.second.get() == &handle; });
}

} // namespace Skarn
