#include "net/timers/BackendTimer.h"

namespace Skarn {

BackendTimer::BackendTimer(ITimerOwner& owner, float seconds, std::function<void()> onTime)
    : m_routine(owner.StartRoutine(Run(&owner, seconds, std::move(onTime))))
{
}

void BackendTimer::Stop()
{
    if (m_routine)
        m_routine->Stop();
}

void BackendTimer::Clear()
{
    Stop();
    m_routine.reset();
}

Routine BackendTimer::Run(ITimerOwner* owner, float seconds, std::function<void()> onTime)
{
    co_await WaitSeconds(seconds);
    if (onTime)
        onTime();
    // The action may have dropped this timer, so only its address is passed on.
    owner->OnTimerFinished(this);
}

} // namespace Skarn
