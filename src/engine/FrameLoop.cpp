#include "engine/FrameLoop.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Skarn {

/// After a stall the game slows down for a moment instead of leaping ahead.
constexpr float LongestFrameSeconds = 1.0f / 3;

FrameLoop::FrameLoop(Engine& engine)
    : m_engine(engine)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] { Tick(); });
    m_timer.start(0);
    m_sinceLastFrame.start();
}

void FrameLoop::Tick()
{
    const float seconds =
        std::chrono::duration<float>(std::chrono::nanoseconds(m_sinceLastFrame.nsecsElapsed())).count();
    m_sinceLastFrame.restart();
    m_engine.Step(std::min(seconds, LongestFrameSeconds));

    const int rate = m_engine.TargetFrameRate();
    const int interval = rate > 0 ? 1000 / rate : 0;
    if (interval != m_timer.interval())
        m_timer.setInterval(interval);
}

} // namespace Skarn
