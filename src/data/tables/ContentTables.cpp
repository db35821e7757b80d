/*
 * Loads the shared content tables from JSON files when constructed and checks the references
 * between them. The helpers turn rows into fighter, gear and skill records for the base data
 * table, while the other tables read themselves. Loading comes first, then the indexing of the
 * base data, and last the check that dungeon levels name known enemies and chests.
 */
#include "data/tables/ContentTables.h"

#include "data/tables/TableRow.h"

namespace Skarn {
namespace {

/// The tiers for which level-up prices exist.
constexpr int HighestTier = 6;
constexpr float HighestEndurance = 100;

// Amounts such as health, damage and armor are plain numbers, so the range is marked absolute
// without looking for a flag.
MinMaxMeta ReadAmount(const TableRow& row, std::string_view key)
{
    const auto [min, max] = row.Bounds<float>(key);
    return {min, max, true};
}

/// A factor, unless it says "abs".
MinMaxMeta ReadSkillValue(const TableRow& row, std::string_view key)
{
    const auto [min, max] = row.Bounds<float>(key);
    // The flag can be given only when the value is an object, so HasObject has to be tested before
    // Child is taken.
    return {min, max, row.HasObject(key) && row.Child(key).Get("abs", false)};
}

// A "growth" key is what makes a skill upgradable, even if its value is 0. Without "boosted" the
// regular range is read a second time, so boosting such a skill changes nothing in its range.
SkillBaseInfo ReadSkill(const TableRow& row)
{
    return {.Upgrade = row.Has("growth"),
        .RegularValue = ReadSkillValue(row, "regular"),
        .BoostedValue = ReadSkillValue(row, row.Has("boosted") ? "boosted" : "regular"),
        .SkillUpFactor = row.Get("growth", 0.0f),
        .Type = row.Get<EEffectType>("type")};
}

FighterBaseData ReadFighter(const TableRow& row)
{
    FighterBaseData fighter;
    fighter.FighterId = row.Text("id");
    fighter.Archetype = row.Text("class");
    fighter.Tier = row.InRange("tier", 1, HighestTier);
    fighter.Rarity = row.Text("rarity");
    fighter.HealthBase = ReadAmount(row, "healthBase");
    fighter.HealthMain = ReadAmount(row, "healthMain");
    fighter.DamageBase = ReadAmount(row, "damageBase");
    fighter.DamageMain = ReadAmount(row, "damageMain");
    fighter.Armor = ReadAmount(row, "armor");
    // The chance is a fraction from 0 to 1, so 25 percent is written as 0.25; the gain has no
    // upper limit.
    fighter.CritInfo = {row.InRange("critChance", 0.0f, 1.0f), row.InRange("critGain", 0.0f)};
    fighter.IsLegendary = row.Get<bool>("legendary");
    fighter.Endurance = row.InRange("endurance", 1.0f, HighestEndurance);
    fighter.SkillInfo = row.ReadRows("skills", ReadSkill);
    return fighter;
}

GearBaseData ReadGear(const TableRow& row)
{
    return {row.Text("id"), row.ReadRows("skills", ReadSkill)};
}

// Works with any table whose Find gives something that tests false for an unknown id. The failure
// is reported on the row that holds the reference, which points to the place to edit.
template <typename Table>
void RequireRows(const TableRow& row, std::string_view key, const Table& table)
{
    for (const std::string& id : row.Get<std::vector<std::string>>(key)) {
        if (!table.Find(id))
            row.Fail(key, "names the unknown \"" + id + "\"");
    }
}

} // namespace

ContentTables::ContentTables(const std::filesystem::path& contentFolder)
{
    const auto open = [&](const char* file) { return TableRow::Open(contentFolder / "tables" / file); };
    // These three stay open under a name because they are read more than once: fighters also feeds
    // the blessings and the base data, gear the base data, and dungeons the final check.
    const TableRow fighters = open("fighters.json");
    const TableRow gear = open("gear.json");
    const TableRow dungeons = open("dungeons.json");

    m_characters = Skarn::CharactersSettings::Read(fighters, open("classes.json"), open("skills.json"));
    // Must follow the line above, which assigns the whole object and would wipe the round events.
    m_characters.roundEventConfig = RoundEventSettings::Read(open("round_events.json"));
    m_gears = Skarn::GearsSettings::Read(gear);
    m_rewards = Skarn::RewardsSettings::Read(open("rewards.json"));
    m_dungeons = Skarn::DungeonsSettings::Read(dungeons);
    m_blessings = Skarn::FightersBlessing::Read(open("blessings.json"), fighters);
    m_avatars = ProfileIconsData::Read(open("avatars.json"));
    m_baseData.fighterBaseDataStorage = fighters.ReadRows("fighters", ReadFighter);
    m_baseData.gearBaseDataStorage = gear.ReadRows("gear", ReadGear);
    // Init indexes the two storage lists, so both must be filled by now; lookups work on that
    // index.
    m_baseData.Init();

    // Runs last because it needs the finished character and reward tables.
    for (const TableRow& stage : dungeons.Rows("stages")) {
        for (const TableRow& level : stage.Rows("levels")) {
            RequireRows(level, "enemies", m_characters);
            RequireRows(level, "chests", m_rewards);
        }
    }
}

} // namespace Skarn
