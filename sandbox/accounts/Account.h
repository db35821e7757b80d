#pragma once

#include "platform/backend/DatabaseObject.h"

#include <array>
#include <map>

namespace Skarn {

class JsonMapper;

/// The gear type that each of a hero's slots takes, by slot number.
inline constexpr std::array GEAR_SLOT_TYPES = {"weapon", "armor", "talisman", "boost"};

struct OwnedHero {
    int Level = 1;
    int ScanCount = 0;
    /// Gear ids by slot number; a free slot has no entry.
    std::map<int, std::string> Gear;

    void MapJson(JsonMapper& json);
};

/// Everything that the server knows of one player.
struct Account {
    std::string UserId;
    std::string DisplayName;
    int Icon = 0;
    /// As the client wrote it at its first login; empty before that.
    std::string CreateTime;
    int Coins = 0;
    /// One count for each FragmentsType.
    std::vector<int> Fragments;
    std::map<std::string, OwnedHero> Heroes;
    /// Pieces owned, worn ones included. Keep a spent entry at 0: clients only merge what they are sent.
    std::map<std::string, int> Gear;
    /// The ids of the cards whose content has been granted.
    std::vector<std::string> GrantedCards;
    /// What the battle rooms keep: "rank" (bind a PlayerRankObject to this object), campaign progress and the like.
    DatabaseObject Progress;

    void MapJson(JsonMapper& json);

    /// How many pieces of that gear the heroes wear.
    int UsedGear(const std::string& gearId) const;
};

} // namespace Skarn
