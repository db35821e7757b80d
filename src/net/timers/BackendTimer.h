#pragma once

#include "engine/Routine.h"
#include "net/protocol/ITimedCallback.h"

#include <optional>

namespace Skarn {

class BackendTimer;

/// Runs the routines of timers.
class ITimerOwner {
public:
    virtual ~ITimerOwner() = default;

    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void OnTimerFinished(const BackendTimer* sender) = 0;
};

/// A one-shot timer on the frame clock. It starts when it is made, and stops when it is destroyed.
class BackendTimer final : public ITimedCallback {
public:
    BackendTimer(ITimerOwner& owner, float seconds, std::function<void()> onTime);
    BackendTimer(const BackendTimer&) = delete;
    ~BackendTimer() override { Stop(); }

    std::int64_t TimeLeftTicks() const override { return 0; }
    double TimeLeftSeconds() const override { return 0; }
    /// True from the start until Clear, whether or not the action has run.
    bool IsValid() const override { return m_routine.has_value(); }
    void Stop() override;
    void Clear() override;

    bool IsRunning() const { return m_routine && m_routine->IsRunning(); }

private:
    Routine Run(ITimerOwner* owner, float seconds, std::function<void()> onTime);

    std::optional<RoutineHandle> m_routine;
};

} // namespace Skarn
