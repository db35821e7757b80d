/*
 * Runs settings loading, AI level bands and counters on input held in memory. The provider stub
 * holds back its answer, so a test decides when a load ends and can look at the manager before and
 * after. Two managers share one cache, which carries the loaded settings from the first to the
 * second.
 */
#include "DataTestSupport.h"
#include "data/Counters.h"
#include "data/settings/AISettings.h"
#include "data/settings/SettingsManager.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

struct SlowProvider final : IVersionedCacheProvider {
    void GetItem(const std::string& table, const std::string& key, OnItem onSuccess, OnError) override
    {
        asked = table + "/" + key;
        // Holds the latest request's callback until a test calls it. The error callback is
        // dropped, so this provider cannot report a failure.
        answer = std::move(onSuccess);
    }

    std::string asked;
    OnItem answer;
};

TEST(BattleSettingsManager, ReadyCallbacksSeeTheLoadedSettingsWhichAreThenCached)
{
    MemoryCache cache;
    const auto provider = std::make_shared<SlowProvider>();
    BattleSettingsManager manager(cache);
    manager.SetProvider(provider);
    manager.LoadSettings();
    EXPECT_EQ(provider->asked, "system/PlayerSetings");

    std::vector<unsigned> seen;
    const auto record = [&](const BattleSettingsManager& ready) { seen.push_back(ready.PlayerSettings().MaxLevel()); };
    manager.RegisterReadyCallback(record);
    EXPECT_TRUE(seen.empty());
    provider->answer(Dbo(R"({"xp_table":[{"level":1},{"level":2,"xp":9}]})"));
    // Registered after the answer, this callback runs at once, so `seen` gets one entry from each
    // registration.
    manager.RegisterReadyCallback(record);
    EXPECT_EQ(seen, (std::vector{2u, 2u}));

    BattleSettingsManager nextRun(cache);
    // No provider is set here: the settings come from the cache alone, which does not make the
    // manager ready.
    nextRun.LoadSettings();
    EXPECT_EQ(nextRun.PlayerSettings().MaxLevel(), 2u);
    EXPECT_FALSE(nextRun.Ready());
}

TEST(BattleSettingsManager, RequestsWithoutAKeyOrAProviderEndInErrors)
{
    MemoryCache cache;
    BattleSettingsManager manager(cache);
    std::vector<std::string> errors;
    // Neither request has a provider, yet the blank key is reported as such, so the key is checked
    // first.
    for (const char* key : {" ", "AISettings"})
        manager.LoadData(key, nullptr, [&](const BackendError& error) { errors.push_back(error.Message); });
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid key=' '", "IVersionedCacheProvider not ready"}));
}

TEST(AISettings, ReadsBandsAndMergesBoosters)
{
    AISettings settings;
    EXPECT_EQ(settings.GetLevelInfo(1), nullptr);
    settings.Deserialize(Dbo(R"({"use_levels":true,"fighters":["A","B","A"],"levels":[
            {"min":1,"max":5,"boosters":{"b1":0.1,"b2":0.2,"whole":1},"fighters":{
                "own":{"chance":1,"boosters":{"b1":0.5}},"plain":{"chance":1.5},"skipped":3}},
            {"min":3,"max":8,"fighters":{"kept":{"chance":0.5},"broken":{}}}]})"));
    EXPECT_TRUE(settings.EnableLevels);
    EXPECT_EQ(settings.AllowedAIFighters, (std::vector<std::string>{"A", "B"}));
    // Level 0 lies below both bands and takes the first, 4 lies in both and takes the earlier, 11
    // lies above both and takes the last.
    for (const auto& [level, band] : {std::pair(0, 0), {4, 0}, {7, 1}, {11, 1}})
        EXPECT_EQ(settings.GetLevelInfo(level), &settings.Levels.at(band)) << level;

    const AIFighterInfo& own = settings.Levels[0].GetFighterInfo("own")->Info;
    // The fighter's 0.5 for `b1` replaces the band's 0.1, `b2` comes from the band, and `whole` is
    // left out. Chances add up in item order: 0.2 for `b2`, then 0.2 + 0.5 = 0.7.
    ASSERT_EQ(own.Boosters.Items().size(), 2u);
    EXPECT_EQ(own.Boosters.Items()[0].Id, "b2");
    EXPECT_FLOAT_EQ(own.Boosters.Items()[1].CumulativeChance, 0.7f);
    EXPECT_TRUE(own.IsValid());

    const AIFighterInfo& plain = settings.Levels[0].GetFighterInfo("plain")->Info;
    // A fighter without boosters of its own gets none from the band, and a chance of 1.5 is not
    // valid.
    EXPECT_FALSE(plain.HasExtraBoosters() || plain.IsValid());
    EXPECT_EQ(settings.Levels[1].Fighters.Items().size(), 1u);
}

TEST(Counters, CountAnnounceAndKeepTotalsOverAReset)
{
    Counters counters;
    std::vector<std::pair<int, int>> changes;
    const Subscription listening =
        counters.RegisterOnChangeCallback("b", [&](int before, int after) { changes.emplace_back(before, after); });
    // The negative value is stored as 5. An increment by 0 and the reset announce nothing, so only
    // 0 to 3 and 3 to 2 are heard. The reset clears the count of `b` but not its total, 3 - 1 = 2.
    counters.Set("a", -5).Increment("b", 3).Increment("b", 0).Decrement("b", 1).Reset(std::set<std::string>{"b"});

    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}, {3, 2}}));
    EXPECT_EQ(counters.ToString(), "b: 0\na: 5");
    EXPECT_EQ(counters.GetItem("b").Total(), 2);
    EXPECT_THROW(counters.Increment("a", UINT_MAX), std::overflow_error);
    // `b` was still listed with 0 above, and a counter at 0 does not count as having counters.
    EXPECT_FALSE(counters.RemoveCounter("a").HasCounters());
}

} // namespace
} // namespace Skarn
