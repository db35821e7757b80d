#pragma once

#include <QDateTime>

#include <cstdint>

/// A date and time as 64 bits: 100-nanosecond ticks since 0001-01-01 in the low 62 and its kind in the top two. A
/// local time counts the ticks of its UTC equivalent; one of no stated kind is read as UTC.
namespace Skarn::BinaryDate {

inline constexpr int KindShift = 62;
inline constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
inline constexpr std::uint64_t UtcKind = 1;
inline constexpr std::uint64_t LocalKind = 2;
inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t MillisecondsBeforeUnixEpoch = 62'135'596'800'000;

inline std::int64_t FromDateTime(const QDateTime& time)
{
    const std::uint64_t kind = time.timeSpec() == Qt::LocalTime ? LocalKind : UtcKind;
    const std::uint64_t milliseconds = time.toMSecsSinceEpoch() + MillisecondsBeforeUnixEpoch;
    return static_cast<std::int64_t>(kind << KindShift | (milliseconds * TicksPerMillisecond & TicksMask));
}

inline QDateTime ToDateTime(std::int64_t binary)
{
    const auto bits = static_cast<std::uint64_t>(binary);
    const std::int64_t milliseconds = static_cast<std::int64_t>(bits & TicksMask) / TicksPerMillisecond;
    return QDateTime::fromMSecsSinceEpoch(
        milliseconds - MillisecondsBeforeUnixEpoch, bits >> KindShift >= LocalKind ? Qt::LocalTime : Qt::UTC);
}

} // namespace Skarn::BinaryDate
