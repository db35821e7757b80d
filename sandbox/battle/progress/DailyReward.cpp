/*
 * Allows one reward per UTC day by storing the number of the day on which it was last taken.
 */
#include "sandbox/battle/progress/DailyReward.h"

#include "core/helpers/BinaryDate.h"
#include "net/protocol/JSONFields.h"

namespace Skarn::DailyReward {
namespace {

constexpr const char* LastDayKey = "daily_reward_day";
constexpr float SecondsPerHour = 3600;

std::int64_t DayOf(const QDateTime& time)
{
    return time.toUTC().date().toJulianDay();
}

bool IsAvailable(const DatabaseObject& progress, const QDateTime& now)
{
    // An account that never took one reads as day 0, long past, so its reward is available.
    return progress.Get<std::int64_t>(LastDayKey, 0) < DayOf(now);
}

} // namespace

bool TryTake(DatabaseObject progress, const QDateTime& now)
{
    if (!IsAvailable(progress, now))
        return false;
    progress.Set(LastDayKey, DayOf(now));
    return true;
}

Json ToJson(const DatabaseObject& progress, const QDateTime& now)
{
    // The next midnight in UTC: at 21:30 the remaining time is 9000 seconds, sent as 2.5 hours.
    const QDateTime midnight = QDate::fromJulianDay(DayOf(now) + 1).startOfDay(Qt::UTC);
    return {{JSONFields::GAIN, IsAvailable(progress, now)}, {JSONFields::DATA, BinaryDate::FromDateTime(midnight)},
        {JSONFields::TIME, static_cast<float>(now.secsTo(midnight)) / SecondsPerHour}};
}

} // namespace Skarn::DailyReward
