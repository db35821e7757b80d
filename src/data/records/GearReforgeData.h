#pragma once

#include <map>
#include <string>

namespace Skarn::GearReforgeData {

/// From each gear id to the id of the same piece at the next rarity. Legendary pieces have no entry.
std::map<std::string, std::string> Get();

} // namespace Skarn::GearReforgeData
