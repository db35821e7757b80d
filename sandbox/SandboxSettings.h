#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Skarn {

class JsonMapper;

/// What a new account owns besides the starter heroes.
struct StarterKit {
    int Coins = 0;
    int FragmentsOfEachClass = 0;
    std::map<std::string, int> Gear;

    void MapJson(JsonMapper& json);
};

/// The contents of content/sandbox/settings.json.
struct SandboxSettings {
    std::string GameId;
    std::string ConnectionId;
    /// The key under which clients prove their user id; the "PublicKey" of their credentials.
    std::string SharedKey;
    StarterKit Starter;
    /// Coins, by the rarity id of the piece.
    std::map<std::string, int> GearRemoveCosts;
    /// Coins, by the rarity id of the three pieces that are spent.
    std::map<std::string, int> ReforgePrices;
    /// In UTF-16 code units.
    int LongestName = 0;

    /// Throws std::runtime_error naming the file.
    static SandboxSettings Load(const std::filesystem::path& contentFolder);
    void MapJson(JsonMapper& json);

    /// 0 for an empty slot.
    int RemoveCostOf(const std::string& gearId) const;
};

} // namespace Skarn
