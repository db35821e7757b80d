#pragma once

#include "data/tables/Fighters.h"
#include "data/tables/Range.h"

#include <QColor>

namespace Skarn {

class TableRow;

enum class ChestRarity { Undefined, Common, Rare, Epic, Legendary };
SKARN_ENUM_NAMES(ChestRarity, Undefined, Common, Rare, Epic, Legendary);

/// How the server runs a level and what a win pays.
struct LevelEncounter {
    int tokens = 0;
    int poolSize = 0;
    /// The bot's fighters, in the order in which they enter.
    std::vector<std::string> enemies;
    int enemyLevel = 1;
    /// The share of the blessing's zones that the bot hits, from its worst round to its best.
    std::pair<float, float> enemyBlessing;
    int coins = 0;
    /// For the class of each hero of the team.
    int fragments = 0;
    /// Given for the first win only.
    std::vector<std::string> chests;
};

struct LevelData {
    /// The level's number within its stage, from 1.
    std::uint32_t levelId = 0;
    bool isBoss = false;
    Fighters fighterId = Fighters::Undefined;
    bool useCustomIcon = false;
    std::string customIcon;
    Range heroLevelRange;
    std::vector<ChestRarity> chestsRarities;
    LevelEncounter encounter;
};

struct StageData {
    std::string stageId;
    std::vector<LevelData> levels;
};

/// A stage's pictures: `icon` is its landscape and `frameIcon` the portrait of its boss.
struct StageContent {
    std::string stageId;
    std::string frameIcon;
    std::string icon;
};

struct RarityColorInfo {
    ChestRarity chestRarity = ChestRarity::Undefined;
    QColor color;
};

/// The dungeon table. A miss gives null, black or an empty picture key.
struct DungeonsSettings {
    std::vector<StageData> stages;
    std::vector<StageContent> stageContents;
    std::vector<RarityColorInfo> rarityColors;

    static DungeonsSettings Read(const TableRow& table);

    QColor GetChestColor(ChestRarity rarity) const;
    std::string GetStageFrameIcon(const std::string& stageId) const;
    std::string GetStageIcon(const std::string& stageId) const;
    const std::vector<LevelData>* GetLevelDatas(const std::string& stageId) const;
    const LevelData* GetLevelData(const std::string& stageId, std::uint32_t levelId) const;
};

} // namespace Skarn
