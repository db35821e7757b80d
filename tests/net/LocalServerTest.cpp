#include "net/cache/LocalServer.h"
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

    engine.Step(11 * 3600);
    EXPECT_FALSE(cache.IsCacheExpired(cache.FindCacheItem(key)));
    engine.Step(2 * 3600);
    EXPECT_TRUE(cache.IsCacheExpired(cache.FindCacheItem(key)));
    EXPECT_EQ(cache.GetCache<Numbers>(key), Numbers({{"a", 2}}));
}

} // namespace
} // namespace Skarn
