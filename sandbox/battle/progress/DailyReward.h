#pragma once

#include "platform/backend/DatabaseObject.h"

#include <QDateTime>

/// One chest a day, for playing a dungeon battle. The day changes at midnight UTC. `progress` is an account's.
namespace Skarn::DailyReward {

/// Returns false when today's is taken already.
bool TryTake(DatabaseObject progress, const QDateTime& now);

/// The record that clients read.
Json ToJson(const DatabaseObject& progress, const QDateTime& now);

} // namespace Skarn::DailyReward
