#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

/// The two sides of a battle.
enum class EPlayerTeam { Unknown = -1, TeamA = 1, TeamB = 2 };
SKARN_ENUM_NAMES(EPlayerTeam, Unknown, TeamA, TeamB);

} // namespace Skarn
