#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/OrderedMap.h"

#include <map>

namespace Skarn {

/// One gear slot of a fighter.
struct GearPieceData {
    std::string GearType{};
    int SlotId = 0;
    /// Empty for a free slot.
    std::string GearId{};
    /// Coins to take the gear off.
    unsigned RemoveCost = 0;

    bool operator==(const GearPieceData&) const = default;
    void MapJson(JsonMapper& json);
};

/// A fighter's gear slots by number.
struct FighterGearData {
    OrderedMap<int, GearPieceData> GearSlots;

    FighterGearData() = default;
    /// From the JSON text of the slot map. Throws `CodecError`.
    explicit FighterGearData(std::string_view gearRawData);

    /// An empty slot when there is none of that number.
    GearPieceData operator[](int slot) const;
    void MapJson(JsonMapper& json);
};

/// A fighter that the player owns, in the form that the cache keeps.
struct FighterData {
    std::string FighterId{};
    unsigned Level = 0;
    unsigned XPEarned = 0;
    unsigned XPNext = 0;
    FighterGearData Gear{};

    void UpdateGear(std::string_view gearRawData) { Gear = FighterGearData(gearRawData); }
    void MapJson(JsonMapper& json);

protected:
    void MapProgress(JsonMapper& json);
};

/// The same in the form that a refresh carries: its "gear" is the JSON text of the slot map.
struct FighterDataOverrided : FighterData {
    void MapJson(JsonMapper& json);
};

/// Fighter records by fighter id.
template <typename T = FighterData>
struct FightersData {
    std::map<std::string, T> Fighters;

    /// Null when there is no such fighter.
    const T* operator[](const std::string& fighterId) const
    {
        const auto entry = Fighters.find(fighterId);
        return entry != Fighters.end() ? &entry->second : nullptr;
    }

    void MapJson(JsonMapper& json) { json("items", Fighters); }
};

} // namespace Skarn
