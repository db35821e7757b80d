/*
 * Checks how a fighter's stats follow from a row of base values, a level and the gear worn, and
 * checks the fixed tables, settings and ranges used along the way. The fixture fills one table
 * with a single fighter and eight pieces of gear, then calls Init before any lookup. Most tests
 * ask that table for stats through At, which passes the gear directly; one leaves the gear out so
 * that it comes from the cache. Expected numbers depend on when values are rounded, so a change in
 * the order of rounding shows up here.
 */
#include "DataTestSupport.h"
#include "data/records/GearReforgeData.h"
#include "data/stats/FighterIds.h"
#include "data/stats/FightersBaseDataTable.h"
#include "data/stats/UpgradeSettings.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

GearBaseData Gear(std::string id, EEffectType type, MinMaxMeta value)
{
    // The boosted value of 9 differs from every regular value in these tests, so using it by
    // mistake would change the expected results.
    return {std::move(id), {{.Upgrade = true, .RegularValue = value, .BoostedValue = {9, 9, true}, .Type = type}}};
}

class FighterStatistics : public testing::Test {
protected:
    FighterStatistics()
    {
        FighterBaseData row;
        row.FighterId = FighterIds::VORN_PROMO_BOT01_ID;
        row.Tier = 2;
        row.HealthBase = {100.5f, 100.5f, true};
        row.HealthMain = {100, 1000, true};
        row.DamageBase = {5, 7, true};
        row.DamageMain = {2.5f, 3.5f, true};
        row.Armor = {1, 1, true};
        table.fighterBaseDataStorage = {row};
        table.gearBaseDataStorage = {
            Gear(GearBaseData::LegendaryBoosterId, EEffectType::DefenceMod, {50, 50, true}),
            Gear("plate", EEffectType::DefenceMod, {2, 4, true}),
            Gear("heart", EEffectType::HPMod, {0.2f, 0.2f, false}),
            Gear("axe", EEffectType::DamageReplace, {1.5f, 1.5f, false}),
            Gear("dagger", EEffectType::DamageReplace, {1.2f, 1.2f, false}),
            Gear("boots", EEffectType::StaminaMod, {70, 70, true}),
            Gear("eye", EEffectType::CritChanceMod, {0.25f, 1, false}),
            Gear("fang", EEffectType::CritDamageMod, {0.5f, 1, false}),
        };
        // Init has to follow the filling of both storages, and again any later change to them.
        table.Init();
    }

    // Puts the ids into slots 0, 1, 2 and so on. Each access adds an entry, so the map's size is
    // the next free slot, and a repeated or empty id still takes a slot of its own.
    static FighterGearData Slots(const std::vector<std::string>& gearIds)
    {
        FighterGearData gear;
        for (const std::string& id : gearIds)
            gear.GearSlots[static_cast<int>(gear.GearSlots.size())].GearId = id;
        return gear;
    }

    FighterBaseData At(int level, const std::vector<std::string>& gearIds = {}) const
    {
        return table.GetFighterData(FighterIds::VORN_PROMO_BOT01_ID, level, Slots(gearIds));
    }

    FightersBaseDataTable table;
};

TEST_F(FighterStatistics, HealthAndDamageGrowFromTheMainValues)
{
    // Levels 0 and 1 both use the base values unrounded; the main values take over at level 2.
    EXPECT_EQ(At(0).Health.MinValue, 100.5f);
    EXPECT_EQ(At(1).Health.MinValue, 100.5f);
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(At(2).Damage, MinMaxMeta(2, 4, true));
    EXPECT_EQ(At(3).Health.MinValue, 103);
    EXPECT_EQ(At(10).Health.MinValue, 128);
    EXPECT_EQ(At(50).Health.MaxValue, 3094);
}

TEST_F(FighterStatistics, OnlyUpgradableSkillsGrowAndAreRounded)
{
    const std::vector<SkillBaseInfo> rows = {
        {true, {10, 10.4f, true}, {0.5f, 0.504f, false}, 1}, {false, {10.4f, 10.4f, true}, {}, 1}};
    const auto at = [&](int level) { return FighterBaseData::LevelUpSkills(level, rows); };

    // Absolute values round to whole numbers, so 10.4 becomes 10, and the others to two decimals,
    // so 0.504 becomes 0.5. This happens at level 1 too, before any growth.
    EXPECT_EQ(at(1)[0].RegularValue, MinMaxMeta(10, 10, true));
    EXPECT_EQ(at(1)[0].BoostedValue, MinMaxMeta(0.5f, 0.5f, false));
    EXPECT_EQ(at(10)[0].RegularValue.MinValue, 13);
    EXPECT_EQ(at(10)[0].BoostedValue.MinValue, 0.66f);
    EXPECT_EQ(at(50)[0].RegularValue.MinValue, 31);
    // A skill that cannot be upgraded skips the rounding as well as the growth, so 10.4 stays.
    EXPECT_EQ(at(50)[1].RegularValue.MinValue, 10.4f);
}

TEST_F(FighterStatistics, GearEffectsAccumulateRoundingAfterEach)
{
    const FighterBaseData stats = At(1, {"axe", "axe", "boots", "boots", "", "unknown", "eye", "fang"});
    // Each axe multiplies by 1.5 and rounds: 5 gives 7.5, then 8, then 12, while 7 gives 10.5,
    // then 10, then 15. Rounding only once at the end would give 11 and 16.
    EXPECT_EQ(stats.Damage, MinMaxMeta(12, 15, true));
    // Two pairs of boots add 70 each, but endurance stops at 100.
    EXPECT_EQ(stats.Endurance, 100);
    // Critical values come from the lower end of the gear's range, not from its upper end of 1.
    EXPECT_EQ(stats.CritInfo, (CritMeta{0.25f, 0.5f}));
    EXPECT_EQ(At(2, {"heart"}).Health, MinMaxMeta(120, 1200, true));
}

TEST_F(FighterStatistics, TheLegendaryBoosterRaisesOtherGearAndDoesNothingItself)
{
    EXPECT_EQ(At(2, {GearBaseData::LegendaryBoosterId}).Armor, At(2).Armor);

    const FighterBaseData stats = At(2, {"plate", "heart", "dagger", GearBaseData::LegendaryBoosterId});
    // The booster's 50 raises the plate by a quarter, from 2 and 4 to 2.5 and 5, on top of an
    // armor of 1. It works although it sits in the last slot.
    EXPECT_EQ(stats.Armor, MinMaxMeta(3.5f, 6, true));
    EXPECT_EQ(stats.Health, MinMaxMeta(125, 1250, true));
    // The dagger's factor of 1.2 is not itself raised by a quarter: 1.5 times 4 would give 6.
    EXPECT_EQ(stats.Damage.MaxValue, 5);
}

TEST_F(FighterStatistics, BoundGearComesFromTheCacheUnderEitherSpellingOfThePromoBot)
{
    MemoryCache cache;
    // The source is asked again on later lookups, so gear stored after this call still counts.
    table.SetCacheSource([&] { return &cache; });
    EXPECT_EQ(table.GetFighterData("vorn_promo_bot_01", 1).Armor.MinValue, 1);

    FightersData<FighterData> owned;
    owned.Fighters["vorn_pbot_01"].Gear = Slots({"plate"});
    cache.SetCache(FightersBaseDataTable::FightersCacheKey, owned);
    EXPECT_EQ(table.GetFighterData("vorn_promo_bot_01", 1).Armor.MinValue, 3);
    // An unknown fighter yields a default row instead of an exception.
    EXPECT_EQ(table.GetFighterData("nobody", 1).Tier, 0);
}

TEST_F(FighterStatistics, ADuplicateIdStopsIndexing)
{
    // The constructor has already stored a plate, so this one repeats its id.
    table.gearBaseDataStorage.push_back({"plate"});
    EXPECT_THROW(table.Init(), std::invalid_argument);
}

TEST(FixedTables, HoldEveryFighterAndReforgeStep)
{
    const auto archetypes = FighterIdToArchetypeMap::Get();
    EXPECT_EQ(archetypes.size(), 83u);
    EXPECT_EQ(archetypes.at("titn_08"), "titans");
    EXPECT_EQ(archetypes.at("boss_01_darkmaster_03"), "bosses");

    const auto chain = GearReforgeData::Get();
    EXPECT_EQ(chain.size(), 48u);
    EXPECT_EQ(chain.at("talisman_02_rare"), "talisman_02_epic");
}

TEST(UpgradeSettings, CapsGrowWithScansAndTiersCountFromOne)
{
    const UpgradeSettings& settings = UpgradeSettings::Get();
    // The cap is 39 plus the scans, held between 40 and 50: 5 scans give 44. INT_MAX must not
    // overflow on the way.
    for (const auto& [scans, cap] : {std::pair(0, 40), {1, 40}, {5, 44}, {11, 50}, {INT_MAX, 50}})
        EXPECT_EQ(settings.FighterSoftCup(scans), cap);
    EXPECT_EQ(settings.TearCoefficient[6], 3.29f);
    EXPECT_THROW(settings.TearCoefficient[0], std::out_of_range);
}

TEST(UpgradeSettings, ReadsNamedKeysOnlyAndNothingFromAMalformedObject)
{
    UpgradeSettings settings;
    settings.Deserialize(Dbo(R"({"coins_rate":40,"scan_card_count":[3,4]})"));
    // The valid coins_rate stands before the bad value, yet it must not be stored: everything is
    // read before anything changes.
    EXPECT_THROW(settings.Deserialize(Dbo(R"({"coins_rate":1,"tear_coefficient":7})")), CodecError);
    EXPECT_EQ(settings.CoinsRate, 40);
    EXPECT_EQ(settings.ScanCardCount[2], 4);
    EXPECT_EQ(settings.Coefficient, 1.42f);
}

TEST(Ranges, ValidityAndPartialReads)
{
    EXPECT_FALSE(MinMaxData().IsValid() || MinMaxData(5, 3).IsValid());
    // Equal bounds of -1 or NaN are accepted, while -1 with a different upper bound is not.
    EXPECT_TRUE(MinMaxMeta(-1, -1, true).IsValid() && MinMaxMeta(NAN, NAN, true).IsValid());
    EXPECT_FALSE(MinMaxMeta(-1, 0, true).IsValid());
    EXPECT_EQ(MinMaxMeta(0.25f, 1, false).GetStringForClass(), " new MinMaxData(0.25f, 1f, false)");

    MinMaxData range = MinMaxData::One();
    range.Deserialize(ParseJson(R"({"min":2,"max":3.0})"));
    // Reading stops at the first member of the wrong type. The whole number 2 is not taken as a
    // float, so even the good max is ignored.
    EXPECT_EQ(range, MinMaxData::One());
    range.Deserialize(ParseJson(R"({"min":2.0,"max":"x","abs":false})"));
    // Here min is stored before max stops the reading, and abs is never reached.
    EXPECT_EQ(range, MinMaxData(2, 1, true));
}

} // namespace
} // namespace Skarn
