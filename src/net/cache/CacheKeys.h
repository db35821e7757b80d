#pragma once

#include "data/records/LibraryGearData.h"

namespace Skarn {

/// The gear that the player owns, by gear id.
using LibraryGearMap = std::map<std::string, LibraryItemData>;
/// Coins, by the rarity id of the pieces that are spent.
using ReforgePriceMap = std::map<std::string, int>;

/// The entries of the local cache that every full refresh updates.
namespace CacheKeys {

/// A FightersData<>.
constexpr char FIGHTERS[] = "fighters";
/// A LibraryGearMap.
constexpr char LIBRARY_GEAR[] = "library_gear";
/// A ReforgePriceMap.
constexpr char REFORGE_PRICES[] = "reforge_prices";

} // namespace CacheKeys
} // namespace Skarn
