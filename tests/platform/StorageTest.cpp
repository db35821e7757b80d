#include "platform/DeviceId.h"
#include "platform/QuitSignals.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlDatabase.h"
#include "tests/support/PlatformTest.h"

#include <csignal>
#include <sys/resource.h>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

using Storage = PlatformTest;

TEST_F(Storage, PreferencesAndDeviceIdSurviveARestartAndAreOwnerOnly)
{
    const std::string id = platform->Device().uniqueId;
    platform->Prefs().SetString("name", "Їжак \"1\"");
    platform->Prefs().SetInt("count", -7);
    platform->Prefs().SetInt("gone", 1);
    platform->Prefs().DeleteKey("gone");
    Restart();

    EXPECT_EQ(platform->Prefs().GetString("name"), "Їжак \"1\"");
    EXPECT_EQ(platform->Prefs().GetInt("count"), -7);
    EXPECT_EQ(platform->Prefs().GetInt("name", 3), 3);
    EXPECT_FALSE(platform->Prefs().HasKey("gone"));
    EXPECT_EQ(platform->Device().uniqueId, id);
    EXPECT_EQ(
        fs::status(dataFolder / "preferences.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, PreferencesSurviveAKillInMidWrite)
{
    platform->Prefs().SetString("value", "old");
    platform->Prefs().Save();

    // The kernel kills the child at the moment when the new file outgrows the limit.
    const auto writeUntilKilled = [this] {
        const rlimit noCoreDump{0, 0};
        const rlimit halfTheFile{50'000, 50'000};
        setrlimit(RLIMIT_CORE, &noCoreDump);
        setrlimit(RLIMIT_FSIZE, &halfTheFile);
        std::signal(SIGXFSZ, SIG_DFL);
        platform->Prefs().SetString("value", std::string(100'000, 'x'));
        platform->Prefs().Save();
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");

    Restart();
    EXPECT_EQ(platform->Prefs().GetString("value"), "old");
}

TEST_F(Storage, UnreadablePreferencesAreLoggedOnceAndStartEmpty)
{
    const fs::path file = dataFolder / "preferences.json";
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { Files::Replace(file, R"({"count": 1)"); }},
        {"a folder in its place", [&] { fs::create_directories(file / "inside"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        platform->Prefs().SetInt("count", 1);
        platform.reset();
        fs::remove(file);
        damage();
        loggedErrors.clear();
        Restart();
        EXPECT_FALSE(platform->Prefs().HasKey("count"));
        for (int count = 2; count < 12; ++count) {
            platform->Prefs().SetInt("count", count);
            platform->Prefs().Save();
        }
        EXPECT_EQ(loggedErrors.size(), 1u);

        fs::remove_all(file);
        platform->Prefs().SetInt("count", 12);
        platform->Prefs().Save();
        Restart();
        EXPECT_EQ(platform->Prefs().GetInt("count"), 12);
    }
}

TEST_F(Storage, ADamagedDeviceIdIsSetAsideAndTheIdTakenFromItsCopy)
{
    const fs::path file = dataFolder / "device-id";
    const std::string id = platform->Device().uniqueId;
    ASSERT_TRUE(DeviceId::IsWellFormed(id));
    // The copy belongs to the device, not to the game's data.
    platform->Prefs().DeleteAll();

    const std::pair<const char*, std::function<void()>> damages[] = {
        {"zero-filled", [&] { Files::Replace(file, std::string(32, '\0')); }},
        {"first bytes garbled", [&] { Files::Replace(file, "\xFF\x01\xFE*" + id.substr(4)); }},
        {"cut short", [&] { Files::Replace(file, id.substr(0, 16)); }},
        {"unreadable", [&] { fs::create_directories(file / "inside"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        platform.reset();
        fs::remove(file);
        damage();
        loggedErrors.clear();
        Restart();
        EXPECT_EQ(platform->Device().uniqueId, id);
        EXPECT_EQ(loggedErrors.size(), 1u);
        EXPECT_TRUE(fs::exists(dataFolder / "device-id.damaged"));
        EXPECT_EQ(Files::Read(file), id);
    }

    // With the copy gone too, the account is lost, but the new id is well formed and stays.
    platform.reset();
    Files::Replace(file, std::string(32, '\0'));
    Files::Replace(dataFolder / "preferences.json", "{}");
    Restart();
    const std::string next = platform->Device().uniqueId;
    EXPECT_NE(next, id);
    EXPECT_TRUE(DeviceId::IsWellFormed(next));
    Restart();
    EXPECT_EQ(platform->Device().uniqueId, next);
}

TEST_F(Storage, SigtermIsAQuitThatSavesWhatItsHandlersStore)
{
    const QuitSignals quitSignals([this] { platform->Quit(); });
    const Subscription onQuit = platform->OnQuit.Subscribe([this] { platform->Prefs().SetInt("last", 1); });
    std::raise(SIGTERM);

    ASSERT_TRUE(StepUntil([this] { return platform->IsQuitting(); }));
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"),
        R"({"deviceId":")" + platform->Device().uniqueId + R"(","last":1})");
}

TEST_F(Storage, SqlBindsEveryKindOfValueAndRollsBackAFailedTransaction)
{
    SqlDatabase database(dataFolder / "new/test.db");
    database.Execute("CREATE TABLE t (a PRIMARY KEY, b, c, d, e, f)");
    const SqlRow row{"x'); DROP TABLE t; --", std::int64_t{1} << 40, 0.5, SqlBlob{0, 255}, SqlBlob{}, nullptr};
    const auto insert = [&] { return database.Execute("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", row); };

    EXPECT_THROW(database.Transaction([&] { insert(), insert(); }), SqlError);
    EXPECT_FALSE(database.QueryFirst("SELECT * FROM t"));

    EXPECT_EQ(insert(), 1);
    EXPECT_EQ(database.QueryFirst("SELECT * FROM t WHERE a = ?", {row[0]}), row);
    EXPECT_THROW(database.Query("SELECT * FROM t WHERE a = ?"), SqlError);
}

} // namespace
} // namespace Skarn
