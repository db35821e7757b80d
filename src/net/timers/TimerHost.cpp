#include "net/timers/TimerHost.h"

namespace Skarn {

std::shared_ptr<ITimedCallback> TimerHost::ScheduleCallback(float delaySec, std::function<void()> onTime)
{
    if (delaySec <= 0)
        return nullptr;
    // Most timers are stopped by their answer and never finish; the list would grow with every message.
    std::erase_if(m_timers, [](const auto& timer) { return !timer->IsRunning(); });
    return m_timers.emplace_back(std::make_shared<BackendTimer>(*this, delaySec, std::move(onTime)));
}

void TimerHost::OnTimerFinished(const BackendTimer* sender)
{
    std::erase_if(m_timers, [sender](const auto& timer) { return timer.get() == sender; });
}

} // namespace Skarn
