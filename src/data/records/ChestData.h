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

    /// Reads the chests of a granted card: a list, or an object keyed by kind as in a battle's reward, where a chest
    /// without an id is named by its key and an empty one is left out. Throws `CodecError` for anything else, for a
    /// chest that does not read, and when no chest is left: a card always brings something.
    static std::vector<ChestData> ReadGranted(const Json& chests);
};

} // namespace Skarn
