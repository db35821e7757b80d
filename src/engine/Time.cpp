/*
 * Reads the frame clock of the current Engine on each call and stores nothing itself.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace Skarn::Time {

float DeltaTime()
{
    return Engine::Current().Clock().deltaTime;
}

double Now()
{
    return Engine::Current().Clock().now;
}

std::int64_t FrameCount()
{
    return Engine::Current().Clock().frameCount;
}

std::chrono::system_clock::time_point UtcNow()
{
    using std::chrono::system_clock;
    // IsRunning comes first, so that Current is not asked for when there is no Engine.
    if (!Engine::IsRunning() || !Engine::Current().Options().calendarStart)
        return system_clock::now();
    // The calendar advances with frame time: a start of 12:00:00 and a Now of 90 give 12:01:30.
    return *Engine::Current().Options().calendarStart
        + std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(Now()));
}

} // namespace Skarn::Time
