#pragma once

#include "net/protocol/TimedCallback.h"

#include <map>

namespace Skarn {

/// The sandbox's time. It moves only when it is told to, so a test can step it together with a client's clock.
class SandboxClock final : public ITimedCallbackProvider, public ISystemTimer {
public:
    explicit SandboxClock(const QDateTime& start);
    ~SandboxClock() override;

    /// Runs the timers that come due, each at its own time.
    void Advance(double seconds);

    QDateTime UtcNow() const override;
    /// A delay of 0 or less runs at the next Advance.
    std::shared_ptr<ITimedCallback> ScheduleCallback(float delaySec, std::function<void()> onTime) override;

private:
    void Stop(const ITimedCallback& handle) override;

    std::int64_t m_nowTicks;
    std::multimap<std::int64_t, std::shared_ptr<TimedCallback>> m_timersByEnd;
};

} // namespace Skarn
