/*
 * Reads the chest and resource rows and answers lookups by chest id, chest type or resource type.
 * A chest's color can be had by id or by type, its name by id alone.
 */
#include "data/tables/RewardsSettings.h"

#include "data/tables/TableLookup.h"
#include "data/tables/TableRow.h"

namespace Skarn {

using namespace TableLookup;

RewardsSettings RewardsSettings::Read(const TableRow& table)
{
    RewardsSettings settings;
    settings.chests = table.ReadRows("chests", [](const TableRow& row) {
        // `Bounds` yields two values, which fill `min` and `max` of a `Range` in that order.
        const ChestLoot loot{.coins = std::make_from_tuple<Range>(row.Bounds<int>("coins")),
            .fragmentKinds = row.InRange("fragmentKinds", 0),
            .fragments = std::make_from_tuple<Range>(row.Bounds<int>("fragments")),
            .gear = row.Get<std::vector<RarityType>>("gear")};
        // Filled by position, so the order must follow the fields of `ChestModelInfo`.
        return ChestModelInfo{row.Text("id"), row.Get<ChestType>("type"), row.Color("color"), loot};
    });
    settings.resources = table.ReadRows("resources", [](const TableRow& row) {
        return ResourceModelInfo{row.Text("id"), row.Get<ResourceType>("type"), row.Text("template")};
    });
    return settings;
}

const ChestModelInfo* RewardsSettings::Find(const std::string& chestId) const
{
    return FindRow(chests, &ChestModelInfo::id, chestId);
}

QColor RewardsSettings::GetChestColor(const std::string& chestId) const
{
    return FieldOr(Find(chestId), &ChestModelInfo::color, Black);
}

QColor RewardsSettings::GetChestColor(ChestType type) const
{
    return FieldOr(FindRow(chests, &ChestModelInfo::chestType, type), &ChestModelInfo::color, Black);
}

std::string RewardsSettings::GetChestName(const std::string& chestId) const
{
    // The id is the middle of the term, and `TermText` puts the whole into upper case. An unlisted
    // id is caught first, so no term is made up for it.
    return Find(chestId) ? TermText("SCR_SCAN_" + chestId + "_TITLE") : UnknownText;
}

std::string RewardsSettings::GetResourceTemplate(ResourceType type) const
{
    return FieldOr(FindRow(resources, &ResourceModelInfo::resourceType, type), &ResourceModelInfo::tileTemplate);
}

} // namespace Skarn
