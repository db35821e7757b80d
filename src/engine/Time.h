#pragma once

#include <chrono>
#include <cstdint>

/// The frame clock and the calendar of the current Engine.
namespace Skarn::Time {

/// Seconds between two calls of Component::FixedUpdate.
inline constexpr float FixedDeltaTime = 0.02f;

/// Seconds that the current frame stands for.
float DeltaTime();

/// Seconds of frame time since the Engine started.
double Now();

std::int64_t FrameCount();

/// The date and time; the system's when there is no Engine.
std::chrono::system_clock::time_point UtcNow();

} // namespace Skarn::Time
