/*
 * Maps a chest's contents to JSON and turns both shapes of a granted chest payload into one list.
 * The shape is settled first, then the rules that hold for both are checked on the result.
 */
#include "data/records/ChestData.h"

#include <algorithm>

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

std::vector<ChestData> ChestData::ReadGranted(const Json& chests)
{
    std::vector<ChestData> read;
    if (chests.is_array()) {
        read = FromJson<std::vector<ChestData>>(chests);
    } else if (chests.is_object()) {
        for (const auto& [kind, value] : chests.items()) {
            // Skips null, `{}` and `[]` before they could be read as a chest with nothing in it.
            if (value.empty())
                continue;
            ChestData& chest = read.emplace_back(FromJson<ChestData>(value));
            // An id inside the chest wins over its key.
            if (chest.ChestId.empty())
                chest.ChestId = kind;
        }
    } else {
        throw CodecError("The chests are neither a list nor an object");
    }
    // Also catches an object whose entries were all skipped above.
    if (read.empty())
        throw CodecError("There is no chest");
    if (std::ranges::any_of(read, [](const ChestData& chest) { return chest.ChestId.empty(); }))
        throw CodecError("A chest has no id");
    return read;
}

} // namespace Skarn
