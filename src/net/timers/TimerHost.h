#pragma once

#include "engine/Component.h"
#include "net/timers/BackendTimer.h"

namespace Skarn {

/// A component that provides timers, as reliable delivery needs them. They end with it, without running their actions.
class TimerHost : public Component, public ITimedCallbackProvider, public ITimerOwner {
public:
    /// Starts nothing, and gives no handle, for a delay of 0 or less.
    std::shared_ptr<ITimedCallback> ScheduleCallback(float delaySec, std::function<void()> onTime) override;

    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void OnTimerFinished(const BackendTimer* sender) override;

private:
    std::vector<std::shared_ptr<BackendTimer>> m_timers;
};

} // namespace Skarn
