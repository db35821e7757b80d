#pragma once

#include "data/tables/GearTypes.h"
#include "data/tables/Range.h"

#include <QColor>

namespace Skarn {

class TableRow;

enum class ChestType { Undefined, Common, Rare, Epic, Legendary, Balthazar, Darkmaster };
SKARN_ENUM_NAMES(ChestType, Undefined, Common, Rare, Epic, Legendary, Balthazar, Darkmaster);

enum class ResourceType { Undefined, XP, Coins, Fragments, Gear };
SKARN_ENUM_NAMES(ResourceType, Undefined, XP, Coins, Fragments, Gear);

/// What the server draws a chest's contents from.
struct ChestLoot {
    Range coins;
    /// How many classes get fragments, and how many each gets.
    int fragmentKinds = 0;
    Range fragments;
    /// One piece of gear for each entry.
    std::vector<RarityType> gear;
};

struct ChestModelInfo {
    std::string id;
    ChestType chestType = ChestType::Undefined;
    QColor color;
    ChestLoot loot;
};

struct ResourceModelInfo {
    std::string id;
    ResourceType resourceType = ResourceType::Undefined;
    /// The name of the reward tile that shows this resource.
    std::string tileTemplate;
};

/// The reward table. A miss gives "Unknown", black or an empty template name.
struct RewardsSettings {
    std::vector<ChestModelInfo> chests;
    std::vector<ResourceModelInfo> resources;

    static RewardsSettings Read(const TableRow& table);

    const ChestModelInfo* Find(const std::string& chestId) const;
    QColor GetChestColor(const std::string& chestId) const;
    QColor GetChestColor(ChestType type) const;
    std::string GetChestName(const std::string& chestId) const;
    std::string GetResourceTemplate(ResourceType type) const;
};

} // namespace Skarn
