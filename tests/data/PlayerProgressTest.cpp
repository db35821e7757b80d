/*
 * Covers the player's progress: experience and ranks, consumables, and fighter upgrades with their
 * prices. The objects under test bind to a shared DatabaseObject through SetObject, change in
 * memory and write back on Save or Commit, so several tests bind again to see what was stored.
 * Others feed in battle results or service refreshes and count the announced changes. Bad input is
 * expected either to be skipped or to throw without disturbing the values already held.
 */
#include "DataTestSupport.h"
#include "data/player/ConsumablesObject.h"
#include "data/player/PlayerRankObject.h"
#include "data/player/PlayerUpgradeObject.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

TEST(PlayerSettings, FindsTheLevelOfAnyXP)
{
    const PlayerSettings settings;
    // A level begins exactly at its threshold: 499 is still level 1 and 500 is level 2. Values
    // outside the table fall to its first or last level.
    for (const auto& [xp, level] : {std::pair(-5, 1u), {499, 1}, {500, 2}, {49999, 29}, {50000, 30}, {INT_MAX, 30}})
        EXPECT_EQ(settings.GetLevel(xp), level) << xp;
    EXPECT_EQ(settings.GetPrevXP(0), 0);
    EXPECT_EQ(settings.GetNextXP(30), 50000);
    // Adding one to UINT_MAX would wrap to 0, so the level has to be limited before the next one
    // is looked up.
    EXPECT_EQ(settings.GetNextXP(UINT_MAX), 50000);
}

TEST(PlayerSettings, AnAbsentEmptyOrBrokenTableKeepsTheBuiltInOne)
{
    // The last table repeats level 1, which discards it as a whole.
    for (const char* json : {"{}", R"({"xp_table":[]})", R"({"xp_table":[{"level":1},{"level":1}]})"})
        EXPECT_EQ(PlayerSettings(Dbo(json)).MaxLevel(), 30u) << json;
    EXPECT_EQ(FromJsonText<PlayerSettings>(R"({"xp_table":null})").MaxXP(), 50000u);

    // The rows may come in any order, and the 7, which is not an object, is skipped.
    const PlayerSettings settings(
        Dbo(R"({"xp_table":[{"level":2,"xp":9},7,{"level":1}],"xp_gain":{"solo":{"round_win":1}}})"));
    EXPECT_EQ(settings.GetLevel(9), 2u);
    // A group that is present reads its missing battle_win as 0, while the absent duel group keeps
    // its built-in gains.
    EXPECT_EQ(settings.SoloXPGain(), (PlayerSettings::XPGainObject{1, 0}));
    EXPECT_EQ(settings.DuelXPGain(), (PlayerSettings::XPGainObject{50, 300}));
}

TEST(PlayerRankObject, BindsToThePlayerObjectAndWritesBack)
{
    DatabaseObject player;
    PlayerRankObject rank;
    // Without settings there is no level table, and the cap counts as reached.
    EXPECT_TRUE(rank.LevelCap());
    rank.SetSettings(PlayerSettings());
    rank.SetObject(player);
    // Binding creates the missing rank nodes inside the player's own object, so a later Save has a
    // place to write to.
    EXPECT_EQ(WriteJson(player.Values()), R"({"rank":{"solo_rank":{},"duel_rank":{}}})");

    rank.SoloRank().AddXP(300);
    rank.SoloRank().Win();
    rank.DuelRank().AddXP(250);
    rank.Save();

    PlayerRankObject loaded;
    loaded.SetSettings(PlayerSettings());
    loaded.SetObject(player);
    // The solo part is valid, but the bad duel value must keep it from being taken over as well.
    EXPECT_THROW(loaded.SetObject(Dbo(R"({"rank":{"solo_rank":{"xp":1},"duel_rank":{"xp":"x"}}})")), CodecError);
    // The level follows the sum of both ranks: 300 and 250 make 550, which is 50 past the 500 of
    // level 2.
    EXPECT_EQ(std::tuple(loaded.Level(), loaded.PrevXP(), loaded.NextXP(), loaded.XPOnLevel()),
        std::tuple(2u, 500, 1100, 50));
    EXPECT_EQ(loaded.SoloRank().Level, 2);
}

TEST(PlayerRankObject, TakesAResultsRankAsItIsAndKeepsItWhenThereIsNone)
{
    PlayerRankObject rank;
    // No settings are given, so level 9 stands although the experience is only 1. The total,
    // absent here, comes from the ranks.
    rank.Update(FromJsonText<BattleResultStruct>(R"({"rank":{"level":9,"solo_rank":{"xp":1,"level":3}}})"));
    rank.Update(FromJsonText<BattleResultStruct>(R"({"winner_id":"a"})"));

    PlayerRankObject copy;
    copy.Update(rank);
    EXPECT_EQ(std::tuple(copy.Level(), copy.TotalXP(), copy.SoloRank().Level), std::tuple(9u, 1, 3));
}

TEST(PlayerRankObject, WithTheRankTableTheLevelOfAResultFollowsItsExperience)
{
    PlayerRankObject rank;
    rank.SetSettings(PlayerSettings());
    rank.Update(FromJsonText<BattleResultStruct>(
        R"({"rank":{"level":2,"total_xp":450,"solo_rank":{"xp":150},"duel_rank":{"xp":300}}})"));
    // The table overrides the level 2 that was sent: 450 is below 500, so the level is 1.
    EXPECT_EQ(std::tuple(rank.Level(), rank.TotalXP(), rank.XPOnLevel()), std::tuple(1u, 450, 450));
}

TEST(Consumables, LevelUpPrices)
{
    const std::tuple<int, int, int> cases[] = {{1, 1, 0}, {1, 2, 2}, {2, 10, 46}, {5, 25, 210}, {6, 50, 847}};
    for (const auto& [tier, level, fragments] : cases) {
        EXPECT_EQ(ConsumablesObject::GetLvlUpFragmentCount(tier, level), fragments);
        EXPECT_EQ(ConsumablesObject::GetLvlUpCoinsPrice(tier, level), 50 * fragments);
    }
    // Tiers 0 and 7 lie outside the price table and give no price instead of failing.
    EXPECT_FALSE(ConsumablesObject::GetLvlUpCoinsPrice(0, 2) || ConsumablesObject::GetLvlUpFragmentCount(7, 2));
}

TEST(Consumables, FragmentArraysOfAnyLengthAreSafe)
{
    ConsumablesObject consumables;
    PlayerFragments& fragments = consumables.PlayerFragments();
    fragments.SetFragments({1, 2});
    // This fragment type has the last place in the array, so the two values set above must be
    // padded with zeros first.
    EXPECT_EQ(fragments.Add(FragmentsType::PromobotFr, 4), 4);
    // Removing more than there is goes below zero. Types can be named by text, but the case must
    // match.
    EXPECT_EQ(fragments.Remove("ElvesFr", 5), -5);
    EXPECT_THROW(fragments.Add("elvesfr", 1), CodecError);

    // A null array leaves the values as they were.
    Populate(ParseJson(R"({"fragments":{"fragments":null}})"), consumables);
    const DatabaseObject player = Dbo(R"({"consumables":{"fragments":[7]}})");
    // The shorter array replaces only the first value, 1 by 7; the others survive and are saved at
    // full length.
    consumables.SetObject(player);
    fragments.Save();
    EXPECT_EQ(WriteJson(player.Values()), R"({"consumables":{"fragments":[7,2,0,0,0,0,-5,0,0,0,0,0,0,0,0,0,0,0,4]}})");
}

TEST(Consumables, CoinsAnnounceChangesAndFollowRefreshesOnlyWhileAlive)
{
    Event<const FullServiceData&> onRefreshed;
    const auto refresh = FromJsonText<FullServiceData>(R"({"coins":5})");
    auto consumables = std::make_unique<ConsumablesObject>();
    // The event must drop this handler when the coins are destroyed, or a later Raise would call
    // into a dead object.
    onRefreshed.Add(&consumables->PlayerCoins(), &PlayerCoins::Refresh);
    int changes = 0;
    const Subscription listening = consumables->AddOnCoinsChangedListener([&] { ++changes; });

    consumables->Reset();
    onRefreshed.Raise(refresh);
    onRefreshed.Raise(refresh);
    // Only the first refresh alters the coins; the second brings the same 5 and stays silent.
    EXPECT_EQ(changes, 1);

    consumables.reset();
    EXPECT_FALSE(onRefreshed.HasHandlers());
}

TEST(PlayerUpgrades, ReadsThePlayerObjectAndAnnouncesEachReadOnce)
{
    PlayerUpgradeObject upgrades;
    EXPECT_EQ(upgrades.GetFighterUpgrade("a").ToString(), "{Level: 1, ScanCount: 0}");
    EXPECT_FALSE(upgrades.IsReady());

    const DatabaseObject player = Dbo(R"({"upgrades":{"a":{"fighter_lvl":4},"b":7}})");
    upgrades.SetObject(player);
    // The entry b is a number, not an object, and is skipped without an error.
    EXPECT_EQ(upgrades.GetFighterUpgradeData().size(), 1u);
    EXPECT_THROW(upgrades.SetObject(Dbo(R"({"upgrades":{"a":{"fighter_lvl":[]}}})")), CodecError);
    // An empty refresh, like the failed read before it, leaves level 4 in place.
    upgrades.OnFullRefresh({});
    EXPECT_EQ(upgrades.GetFighterUpgrade("a").Level, 4);

    FighterUpgradeData& created = upgrades.Storage().GetOrCreateItem("c");
    created.Rise();
    // Commit puts the new item into the player object, which is why it is still there after the
    // two reads below.
    created.Commit();

    int calls = 0;
    const Subscription ready = upgrades.Storage().OnReady([&] { ++calls; });
    upgrades.SetObject(player);
    upgrades.SetObject(player);
    // Each SetObject announces once, and subscribing to storage that was already read adds no
    // call.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(upgrades.GetFighterUpgrade("c").Level, 2);
}

TEST(PlayerUpgrades, PricesAndRequestsNeedAKnownFighterAndASession)
{
    bool isOnline = true;
    PlayerUpgradeObject upgrades;
    upgrades.SetContext({
        .TierOf = [](const std::string& id) { return id == "elf_01" ? 2 : 0; },
        .NewSession = [&](auto onOpened, auto onFailed) { isOnline ? onOpened() : onFailed(); },
        .UpgradeFighter = [](const std::string&, auto onSuccess, auto) { onSuccess(10); },
    });
    upgrades.SetFighterLvl("elf_01", 9);
    // The price is for the next level: tier 2 to level 10 costs 46 fragments, at 50 coins each.
    EXPECT_EQ(upgrades.GetFragmentUpgradePrice("elf_01"), 46);
    EXPECT_EQ(upgrades.GetCoinsUpgradePrice("elf_01"), 2300);
    EXPECT_FALSE(upgrades.GetCoinsUpgradePrice("nobody"));

    std::vector<int> answers;
    const auto onSuccess = [&](int level) { answers.push_back(level); };
    // Error codes are stored negated so that one list shows both the outcome and its order.
    const auto onError = [&](int code) { answers.push_back(-code); };
    upgrades.UpgradeFighter("elf_01", onSuccess, onError);
    upgrades.UpgradeFighter("nobody", onSuccess, onError);
    isOnline = false;
    upgrades.UpgradeFighter("elf_01", onSuccess, onError);
    // An unknown fighter and a failed session both report INT_MAX through onError.
    EXPECT_EQ(answers, (std::vector{10, -INT_MAX, -INT_MAX}));
}

} // namespace
} // namespace Skarn
