#pragma once

#include "core/helpers/StringHelpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Skarn {

/// A player's fighter that is in sight.
struct SightData {
    std::string UserId;
    std::string FighterId;
};

namespace StructHelper {

inline bool IsValid(const SightData& sight)
{
    return StringHelpers::IsValid(sight.UserId) && StringHelpers::IsValid(sight.FighterId);
}

} // namespace StructHelper

namespace ListHelpers {

/// An empty list is valid; a missing one is not.
inline bool IsValid(const std::vector<SightData>* sights)
{
    return sights && std::ranges::all_of(*sights, [](const SightData& sight) { return StructHelper::IsValid(sight); });
}

} // namespace ListHelpers
} // namespace Skarn
