#pragma once

#include "core/helpers/JsonMapper.h"

#include <map>

namespace Skarn {

/// The limits of a battle's hero choice.
struct PoolParams {
    int TokensCount = 0;
    int PoolSize = 0;

    void MapJson(JsonMapper& json)
    {
        json("tokens", TokensCount);
        json("pool_size", PoolSize);
    }
};

/// What each hero costs in tokens.
struct PricePoolData {
    int Version = 0;
    std::map<std::string, int> PriceTable{};

    void MapJson(JsonMapper& json)
    {
        json("version", Version);
        json("data", PriceTable);
    }
};

} // namespace Skarn
