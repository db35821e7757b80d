#include "data/records/ChestData.h"

namespace Skarn {

void ChestResourceData::MapJson(JsonMapper& json)
{
    json("coins", Coins);
}

void ChestData::MapJson(JsonMapper& json)
{
    json("chest_id", ChestId);
    json("resource", Resource);
    json("shards", Shards);
    json("fighters", Fighters);
    json("gear", Gear);
}

} // namespace Skarn
