#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/OrderedMap.h"

namespace Skarn {

/// The currency in a chest.
struct ChestResourceData {
    int Coins = 0;

    void MapJson(JsonMapper& json);
};

/// The contents of one chest.
struct ChestData {
    std::string ChestId{};
    ChestResourceData Resource{};
    /// Fragments by class id.
    OrderedMap<std::string, int> Shards{};
    OrderedMap<std::string, int> Fighters{};
    OrderedMap<std::string, int> Gear{};

    void SetCoins(int coins) { Resource.Coins = coins; }
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
