/*
 * Checks what the local cache keeps, ages and drops. Each test writes through LocalServer or
 * straight into the preferences, then restarts the client, moves engine time or reads again to see
 * which values are left.
 */
#include "net/cache/LocalServer.h"
#include "data/records/FighterData.h"
#include "platform/storage/Preferences.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

using LocalCache = PlatformTest;
using Numbers = std::map<std::string, int>;

TEST_F(LocalCache, AFreshInstallWipesOnlyWhatCameBeforeThisRun)
{
    platform->Prefs().SetString("gamedata", "of an earlier version");
    LocalServer::CheckReinstall();
    EXPECT_FALSE(platform->Prefs().HasKey("gamedata"));

    platform->Prefs().SetString("gamedata", "of this run");
    LocalServer().SetCache("kept", Numbers{{"a", 1}});
    Restart();
    LocalServer::CheckReinstall();
    EXPECT_EQ(platform->Prefs().GetString("gamedata"), "of this run");
    EXPECT_TRUE(LocalServer().IsCacheItemExists("kept"));

    // A differing stored version makes the next LocalServer drop its entries. An absent "fighters"
    // entry then reads as an empty "items" object, not as null.
    platform->Prefs().SetInt("cacheVersion", 0);
    LocalServer cache;
    EXPECT_FALSE(cache.IsCacheItemExists("kept"));
    EXPECT_EQ(cache.GetCacheJson("fighters"), Json({{"items", Json::object()}}));
}

TEST_F(LocalCache, KeepsTheLatestValueOfAnyKeyAsBsonWhateverItsAge)
{
    const std::string key = R"(a "key'); DROP TABLE LocalCacheItem; --)";
    LocalServer cache;
    EXPECT_EQ(cache.GetCache(key, Numbers{{"default", 1}}), Numbers({{"default", 1}}));
    cache.SetCache(key, Numbers{{"a", 1}});
    engine.Step(11 * 3600);
    cache.SetCache(key, Numbers{{"a", 2}});
    EXPECT_EQ(cache.FindCacheItem(key)->CacheData, Bytes({12, 0, 0, 0, 0x10, 'a', 0, 2, 0, 0, 0, 0}));

    // Age counts from the latest write: 11 h after it, and 22 h after the first, the entry is
    // still valid, while 13 h after it the entry has expired. GetCache returns an expired value
    // all the same.
    engine.Step(11 * 3600);
    EXPECT_FALSE(cache.IsCacheExpired(cache.FindCacheItem(key)));
    engine.Step(2 * 3600);
    EXPECT_TRUE(cache.IsCacheExpired(cache.FindCacheItem(key)));
    EXPECT_EQ(cache.GetCache<Numbers>(key), Numbers({{"a", 2}}));
}

TEST_F(LocalCache, AnEntryThatDoesNotReadAsItsRecordIsDroppedOnceAndReported)
{
    LocalServer cache;
    int reports = 0;
    cache.OnDamagedEntry.Add(&cache, [&] { ++reports; });
    cache.SetCacheJson("fighters", {{"items", "x"}});

    // The first read drops the entry and logs the error; the other two find nothing and return the
    // empty default.
    for (int read = 0; read < 3; ++read)
        EXPECT_TRUE(cache.GetCache<FightersData<>>("fighters").Fighters.empty());
    EXPECT_FALSE(cache.IsCacheItemExists("fighters"));
    EXPECT_EQ(loggedErrors.size(), 1u);
    EXPECT_EQ(reports, 0) << "the report comes in the next frame";
    engine.Step(0);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Skarn
