#pragma once

#include "engine/Event.h"
#include "net/protocol/ITimedCallback.h"

#include <QDateTime>

namespace Skarn {

/// Whatever calls TimedCallback::OnTimerFinished when the time has come.
class ISystemTimer {
public:
    virtual ~ISystemTimer() = default;

    virtual QDateTime UtcNow() const = 0;
    /// Forgets the given handle.
    virtual void Stop(const ITimedCallback& handle) = 0;
};

/// The timer handle of a server, which keeps absolute times in ticks of 100 ns.
class TimedCallback : public ITimedCallback {
public:
    void SetTimer(std::int64_t durationMilliseconds, std::function<void()> timerCallback, ISystemTimer& externTimer);
    void OnTimerFinished();

    std::int64_t StartTimeTicks() const { return m_startTimeTicks; }
    void SetStartTimeTicks(std::int64_t ticks);
    std::int64_t DurationTicks() const { return m_durationTicks; }
    void SetDurationTicks(std::int64_t ticks);
    std::int64_t EndTimeTicks() const { return m_endTimeTicks; }
    void SetEndTimeTicks(std::int64_t ticks) { m_endTimeTicks = ticks; }
    void UpdateEndTime() { m_endTimeTicks = m_startTimeTicks + m_durationTicks; }
    ISystemTimer* ActiveTimer() const { return m_activeTimer; }
    void SetActiveTimer(ISystemTimer* timer) { m_activeTimer = timer; }

    /// The whole duration: it does not shrink as time passes.
    std::int64_t TimeLeftTicks() const override { return m_endTimeTicks - m_startTimeTicks; }
    double TimeLeftSeconds() const override;
    bool IsValid() const override;
    void Stop() override;
    void Clear() override;

    Event<TimedCallback&> onTimer;

private:
    std::int64_t m_startTimeTicks = 0;
    std::int64_t m_durationTicks = 0;
    std::int64_t m_endTimeTicks = 0;
    ISystemTimer* m_activeTimer = nullptr;
    std::function<void()> m_callback;
    bool m_isActive = false;
};

} // namespace Skarn
