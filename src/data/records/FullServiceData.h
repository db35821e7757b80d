#pragma once

#include "data/records/FighterData.h"
#include "data/records/FighterUpgradeData.h"
#include "data/records/LibraryGearData.h"

namespace Skarn {

/// The fragment counts of a message, by `FragmentsType`. The server may send fewer or more than there are kinds.
struct FragmentsData {
    std::vector<int> Fragments;

    /// From a JSON text value that holds the array. Throws `CodecError`.
    static FragmentsData FromEmbedded(const Json& text);

    /// 0 beyond the array.
    int operator[](std::size_t index) const { return index < Fragments.size() ? Fragments[index] : 0; }
};

/// The server's full refresh of a player's account. What it leaves out stays as the client has it.
struct FullServiceData {
    int Coins = 0;
    std::optional<FragmentsData> Fragments;
    std::optional<FightersData<FighterDataOverrided>> Fighters;
    std::optional<std::map<std::string, LibraryItemData>> LibraryGear;
    std::optional<FighterUpgrades> Upgrades;
    std::optional<std::map<std::string, int>> ReforgePrices;

    void MapJson(JsonMapper& json);
};

} // namespace Skarn
