/*
 * Reads the dungeon stages with their levels and encounters, and answers lookups of levels, stage
 * icons and chest colours. Each stage row is split in two: its levels go to one list and its
 * pictures to another, joined by the stage id. The level lookup first finds the stage and then
 * searches within it. References to enemies and chests are not resolved here; ContentTables checks
 * them after loading.
 */
#include "data/tables/DungeonsSettings.h"

#include "data/tables/TableLookup.h"
#include "data/tables/TableRow.h"

namespace Skarn {

using namespace TableLookup;

namespace {

// Tokens, pool size and enemy level start at 1, while coins and fragments may be 0 for a level
// that gives none.
LevelEncounter ReadEncounter(const TableRow& row)
{
    LevelEncounter encounter{.tokens = row.InRange("tokens", 1),
        .poolSize = row.InRange("poolSize", 1),
        .enemies = row.Get<std::vector<std::string>>("enemies"),
        .enemyLevel = row.InRange("enemyLevel", 1),
        .enemyBlessing = row.Bounds<float>("enemyBlessing"),
        .coins = row.InRange("coins", 0),
        .fragments = row.InRange("fragments", 0),
        .chests = row.Get<std::vector<std::string>>("chests")};
    // A level needs at least one enemy. The chest list has no such check and may be empty.
    if (encounter.enemies.empty())
        row.Fail("enemies", "is empty");
    return encounter;
}

// Reads the encounter from the same row as the level, so in the content its keys stand beside
// "level" and "boss" and not in an object of their own.
LevelData ReadLevel(const TableRow& row)
{
    // The mere presence of "customIcon" sets useCustomIcon, and the key text is empty when it is
    // absent. The two hero level bounds are passed to Range as its constructor arguments.
    return {.levelId = row.InRange<std::uint32_t>("level", 1),
        .isBoss = row.Get<bool>("boss"),
        .fighterId = row.Get<Fighters>("fighter"),
        .useCustomIcon = row.Has("customIcon"),
        .customIcon = row.Get<std::string>("customIcon", {}),
        .heroLevelRange = std::make_from_tuple<Range>(row.Bounds<int>("heroLevels")),
        .chestsRarities = row.Get<std::vector<ChestRarity>>("chestRarities"),
        .encounter = ReadEncounter(row)};
}

} // namespace

DungeonsSettings DungeonsSettings::Read(const TableRow& table)
{
    DungeonsSettings settings;
    for (const TableRow& stage : table.Rows("stages")) {
        // Both lists grow together, so they hold the same stages in the same order. A new field
        // for pictures belongs in stageContents, one for play in stages.
        settings.stages.push_back({stage.Text("id"), stage.ReadRows("levels", ReadLevel)});
        settings.stageContents.push_back({stage.Text("id"), stage.Text("frameIcon"), stage.Text("icon")});
    }
    settings.rarityColors = table.ReadRows("rarityColors", [](const TableRow& row) {
        return RarityColorInfo{row.Get<ChestRarity>("rarity"), row.Color("color")};
    });
    return settings;
}

// Black stands for a rarity that the table gives no colour.
QColor DungeonsSettings::GetChestColor(ChestRarity rarity) const
{
    return FieldOr(FindRow(rarityColors, &RarityColorInfo::chestRarity, rarity), &RarityColorInfo::color, Black);
}

std::string DungeonsSettings::GetStageFrameIcon(const std::string& stageId) const
{
    return FieldOr(FindRow(stageContents, &StageContent::stageId, stageId), &StageContent::frameIcon);
}

std::string DungeonsSettings::GetStageIcon(const std::string& stageId) const
{
    return FieldOr(FindRow(stageContents, &StageContent::stageId, stageId), &StageContent::icon);
}

// Null means an unknown stage, while a known stage without levels gives an empty list. The pointer
// leads into stages and lasts only as long as that list is unchanged.
const std::vector<LevelData>* DungeonsSettings::GetLevelDatas(const std::string& stageId) const
{
    const StageData* stage = FindRow(stages, &StageData::stageId, stageId);
    return stage ? &stage->levels : nullptr;
}

// Level ids are searched only inside the given stage, so two stages can both have a level 1. Null
// covers an unknown stage as well as an unknown level.
const LevelData* DungeonsSettings::GetLevelData(const std::string& stageId, std::uint32_t levelId) const
{
    const std::vector<LevelData>* levels = GetLevelDatas(stageId);
    return levels ? FindRow(*levels, &LevelData::levelId, levelId) : nullptr;
}

} // namespace Skarn
