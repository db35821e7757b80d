#pragma once

#include "screens/shared/gear/GearItemData.h"

#include <optional>
#include <vector>

/// What the player owns, as the last refresh has left it in the cache.
namespace Skarn::Belongings {

int Coins();
/// Every piece that the player has or has had, in the cache's order.
std::vector<GearItemData> Gear();
/// None for a rarity that the server names no price for.
std::optional<int> ReforgePrice(RarityType rarity);

/// A piece as analytics name it: its id without the rarity, and its rarity in lower case.
std::pair<std::string, std::string> AnalyticsNameOf(const GearItemData& piece);

} // namespace Skarn::Belongings
