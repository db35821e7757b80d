/*
 * Checks how data classes take over values from the interfaces that feed them, and how they judge
 * and compare entries. Two stubs supply the input: one hands a rank its settings and stored
 * object, the other gives fixed ranges for a fighter's row. The last two tests need no stub and
 * work on plain lists and items.
 */
#include "data/battle/SightData.h"
#include "data/player/RankOwner.h"
#include "data/stats/IFighterData.h"
#include "data/tables/FighterBlessingComparer.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

struct Owner final : IRankOwner {
    IPlayerConfig* PlayerSettings() const override { return settings; }
    DatabaseObject PlayerObject() const override { return object; }

    IPlayerConfig* settings = nullptr;
    DatabaseObject object = Dbo(R"({"rank": {"duel_rank": {"xp": 600}}})");
};

struct Definition final : IFighterData {
    std::string FighterId() const override { return "orc_01"; }
    std::string Archetype() const override { return "orc"; }
    int Tier() const override { return 2; }
    std::string Rarity() const override { return "rare"; }
    MinMax HealthBase() const override { return {true, 100, 110}; }
    MinMax HealthMain() const override { return {true, 200, 220}; }
    MinMax DamageBase() const override { return {true, 10, 11}; }
    MinMax DamageMain() const override { return {true, 20, 22}; }
    MinMax Armor() const override { return {false, 1, 2}; }
    CritMeta CritInfo() const override { return {0.1f, 2}; }
    bool IsLegendary() const override { return true; }
};

TEST(ServerModel, ARankTakesItsOwnersSettingsAndWritesToItsOwnersObject)
{
    const PlayerSettings settings;
    Owner owner;
    owner.settings = &settings;
    PlayerRankObject rank;
    SetOwner(rank, &owner);
    // A null owner leaves the rank as it was, so the 600 XP read before still give level 2.
    SetOwner(rank, nullptr);
    EXPECT_EQ(rank.Level(), 2u);

    rank.DuelRank().XP += 50;
    // Save puts 650 into the owner's object. The XP is zeroed afterwards, so the total of 650 can
    // only come from reading that object again when the owner is set.
    rank.Save();
    owner.settings = nullptr;
    rank.DuelRank().XP = 0;
    SetOwner(rank, &owner);
    EXPECT_EQ(rank.TotalXP(), 650);
    EXPECT_EQ(rank.Level(), 1u) << "an owner without a server has no XP table";
}

TEST(ServerModel, ADefinitionBecomesARowAtItsBaseRanges)
{
    const FighterBaseData row = MakeFighterBaseData(Definition());
    EXPECT_EQ(row.Health, MinMaxMeta(100, 110, true));
    EXPECT_EQ(row.Damage, MinMaxMeta(10, 11, true));
    EXPECT_EQ(row.Armor, MinMaxMeta(1, 2, false));
    // Levelling starts from the main ranges, not the base ones: minimum health grows from 200,
    // maximum damage from 22.
    const FighterBaseData levelled(row, 3, {});
    EXPECT_EQ(levelled.Health.MinValue, FighterBaseData::LevelUpParam(3, 200));
    EXPECT_EQ(levelled.Damage.MaxValue, FighterBaseData::LevelUpParam(3, 22));
}

TEST(ServerModel, SightsNeedBothIds)
{
    // One blank id, even a single space, fails the whole list. An empty list passes, but a null
    // one does not.
    const std::pair<std::vector<SightData>, bool> cases[] = {
        {{}, true}, {{{"u", "f"}}, true}, {{{"u", "f"}, {" ", "f"}}, false}, {{{"u", ""}}, false}};
    for (const auto& [sights, expected] : cases)
        EXPECT_EQ(ListHelpers::IsValid(&sights), expected);
    EXPECT_FALSE(ListHelpers::IsValid(nullptr));
}

TEST(ServerModel, BlessingItemsCompareByExactFighterIdAlone)
{
    FighterBlessingItem a;
    FighterBlessingItem b;
    a.SetFighter("orc_01");
    b.SetFighter("orc_01");
    // The differing count must not matter to the comparer, while a change of letter case must.
    b.SetScaleMoveCount(9);
    EXPECT_TRUE(FighterBlessingComparer()(a, b));
    b.SetFighter("Orc_01");
    EXPECT_FALSE(FighterBlessingComparer()(a, b));
}

} // namespace
} // namespace Skarn
