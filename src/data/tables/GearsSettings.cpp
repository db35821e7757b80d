/*
 * Reads the gear, rarity and gear-type rows and answers lookups on them by id or by enum value.
 * Most lookups find a row and take one field, with a fallback when there is no row. Texts are
 * built differently: the id becomes a translation term, after a check that the piece is listed.
 * Reforging joins both kinds of lookup, since it steps the rarity and then searches for the
 * resulting id.
 */
#include "data/tables/GearsSettings.h"

#include "core/helpers/StringHelpers.h"
#include "data/tables/TableLookup.h"
#include "data/tables/TableRow.h"

namespace Skarn {

using namespace TableLookup;

GearsSettings GearsSettings::Read(const TableRow& table)
{
    GearsSettings settings;
    settings.gears = table.ReadRows("gear", [](const TableRow& row) {
        const std::string id = row.Text("id");
        // Name term and picture keys are derived from the id, so a renamed id needs a matching
        // term and picture. `weapon_01_common` gives `WEAPON_01_COMMON_NAME` and
        // `gear/weapon_01_common`.
        return GearModelInfo{.id = id,
            .gearType = row.Get<GearType>("type"),
            .rarityType = row.Get<RarityType>("rarity"),
            .name = StringHelpers::ToUpper(id) + "_NAME",
            .cardIcon = "gear/" + id,
            .gearIcon = "gear/" + id};
    });
    settings.rarityInfos = table.ReadRows("rarities", [](const TableRow& row) {
        return RarityInfo{row.Get<RarityType>("rarity"), row.Text("id"), row.Text("name"), row.Color("color")};
    });
    settings.gearInfos = table.ReadRows("types", [](const TableRow& row) {
        return GearInfo{row.Text("id"), row.Get<GearType>("type"), "slots/" + row.Text("id")};
    });
    return settings;
}

std::vector<std::string> GearsSettings::GearIds() const
{
    std::vector<std::string> ids;
    for (const GearModelInfo& gear : gears)
        ids.push_back(gear.id);
    return ids;
}

// The pointer leads into `gears` and lasts until that vector changes; null means an unlisted id.
const GearModelInfo* GearsSettings::Find(const std::string& gearId) const
{
    return FindRow(gears, &GearModelInfo::id, gearId);
}

std::string GearsSettings::GetGearIcon(const std::string& gearId) const
{
    return FieldOr(Find(gearId), &GearModelInfo::gearIcon);
}

GearType GearsSettings::GetGearTypeByGearId(const std::string& gearId) const
{
    return FieldOr(Find(gearId), &GearModelInfo::gearType);
}

RarityType GearsSettings::GetRarityType(const std::string& gearId) const
{
    return FieldOr(Find(gearId), &GearModelInfo::rarityType);
}

std::string GearsSettings::GetReforgedGearId(const std::string& gearId) const
{
    // Relies on `RarityType` running upwards without gaps. Common is 1, so `weapon_01_common`
    // steps to 2, Rare, and becomes `weapon_01_` plus that row's id, such as `rare`. Legendary
    // steps to 5, which names no member.
    const auto nextRarity = static_cast<RarityType>(static_cast<int>(GetRarityType(gearId)) + 1);
    const std::string nextId = gearId.substr(0, gearId.rfind('_') + 1) + GetRarityId(nextRarity);
    // The given id is checked as well, because an unlisted piece counts as `Undefined` and would
    // step to Common, which may well give a listed id.
    return Find(gearId) && Find(nextId) ? nextId : std::string();
}

std::string GearsSettings::GetGearNameInfo(const std::string& gearId) const
{
    return Find(gearId) ? TermText(gearId + "_NAME") : UnknownText;
}

std::string GearsSettings::GetGearIndicatorInfo(const std::string& gearId) const
{
    return Find(gearId) ? TermText(gearId + "_INDICATORS") : UnknownText;
}

std::string GearsSettings::GetGearDescriptionInfo(const std::string& gearId) const
{
    return Find(gearId) ? TermText(gearId + "_DESCRIPTION") : UnknownText;
}

QColor GearsSettings::GetRarityColor(RarityType rarity) const
{
    return FieldOr(FindRow(rarityInfos, &RarityInfo::rarityType, rarity), &RarityInfo::color, Black);
}

// Gives the raw id that gear ids end with, not a text for the player; `GetRarityNameByRarityType`
// translates.
std::string GearsSettings::GetRarityId(RarityType rarity) const
{
    return FieldOr(FindRow(rarityInfos, &RarityInfo::rarityType, rarity), &RarityInfo::rarityId, UnknownText);
}

std::string GearsSettings::GetRarityNameByRarityType(RarityType rarity) const
{
    const RarityInfo* row = FindRow(rarityInfos, &RarityInfo::rarityType, rarity);
    return row ? TermText(row->gearTerm) : UnknownText;
}

std::string GearsSettings::GetGearIcon(GearType type) const
{
    return FieldOr(FindRow(gearInfos, &GearInfo::gearType, type), &GearInfo::icon);
}

GearType GearsSettings::GetGearTypeByGearTypeId(const std::string& gearTypeId) const
{
    return FieldOr(FindRow(gearInfos, &GearInfo::gearId, gearTypeId), &GearInfo::gearType);
}

} // namespace Skarn
