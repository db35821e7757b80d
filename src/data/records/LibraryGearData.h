#pragma once

#include "core/helpers/JsonMapper.h"

#include <map>

namespace Skarn {

/// One entry of the player's gear library.
struct LibraryItemData {
    std::string Id{};
    /// Pieces owned.
    int Count = 0;
    /// Pieces bound to fighters.
    int Used = 0;

    /// From a payload map, where a count that is missing or unreadable is -1.
    static LibraryItemData FromPayload(const Json& source);

    bool operator==(const LibraryItemData&) const = default;
    void MapJson(JsonMapper& json);
};

/// The player's gear library by gear id.
struct LibraryGearData {
    std::map<std::string, LibraryItemData> Gear;

    /// From a JSON text value that holds the map. Throws `CodecError`.
    static LibraryGearData FromEmbedded(const Json& text);

    /// An empty entry when there is none of that id.
    LibraryItemData operator[](const std::string& gearId) const;
    void UpdateGear(const LibraryItemData& item) { Gear[item.Id] = item; }
    void MapJson(JsonMapper& json);
};

/// One hero's gear ids by slot number.
struct HeroItemData {
    std::string ItemId;
    std::map<int, std::string> Gear;

    /// Throws `CodecError` when "gear" is missing or malformed.
    void Deserialize(const Json& source);
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
