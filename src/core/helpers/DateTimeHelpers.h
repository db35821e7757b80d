#pragma once

#include "engine/Time.h"

#include <QDateTime>

#include <cstdint>

namespace Skarn::DateTimeHelpers {

inline QDateTime ZeroDate()
{
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

/// By the engine's calendar.
inline QDateTime UtcNow()
{
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow()).time_since_epoch();
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC);
}

inline double GetTotalMilliseconds(const QDateTime& time)
{
    return static_cast<double>(time.toMSecsSinceEpoch());
}

/// A tick is 100 nanoseconds.
inline std::int64_t GetTotalTicks(const QDateTime& time)
{
    constexpr std::int64_t ticksPerMillisecond = 10000;
    return time.toMSecsSinceEpoch() * ticksPerMillisecond;
}

} // namespace Skarn::DateTimeHelpers
