#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Skarn {

/// The handle of a one-shot timer. Dropping it does not stop the timer.
class ITimedCallback {
public:
    virtual ~ITimedCallback() = default;

    virtual std::int64_t TimeLeftTicks() const = 0;
    virtual double TimeLeftSeconds() const = 0;
    virtual bool IsValid() const = 0;
    /// Makes sure that the action does not run.
    virtual void Stop() = 0;
    virtual void Clear() = 0;
};

/// Runs actions after a delay.
class ITimedCallbackProvider {
public:
    virtual ~ITimedCallbackProvider() = default;

    /// The handle is null when nothing was started.
    virtual std::shared_ptr<ITimedCallback> ScheduleCallback(float delaySec, std::function<void()> onTime) = 0;
};

} // namespace Skarn
