/*
 * Checks that preferences, the device id, plain files and the database keep their contents through
 * restarts, kills, damage and full disks. The Storage tests work on the platform's own data folder
 * and use Restart to read everything back from disk. The FullStorage tests use a small mounted
 * disk that they can fill or close to writes. Many of them also count loggedErrors, because a
 * lasting fault must be reported once and not at every attempt.
 */
#include "platform/DeviceId.h"
#include "platform/QuitSignals.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlDatabase.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/SmallDisk.h"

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
    // No Save comes before this, so the values must reach the file without one.
    Restart();

    EXPECT_EQ(platform->Prefs().GetString("name"), "Їжак \"1\"");
    EXPECT_EQ(platform->Prefs().GetInt("count"), -7);
    // The key holds a string, so reading it as a number gives the fallback.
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
        // The lambda runs in the child process that EXPECT_EXIT starts, so neither the limits nor
        // the new value touch the test itself. A core limit of 0 keeps the kill from leaving a
        // dump.
        const rlimit noCoreDump{0, 0};
        const rlimit halfTheFile{50'000, 50'000};
        setrlimit(RLIMIT_CORE, &noCoreDump);
        setrlimit(RLIMIT_FSIZE, &halfTheFile);
        // With the signal ignored, the write would merely fail with an error; the default action
        // ends the process in the middle of it.
        std::signal(SIGXFSZ, SIG_DFL);
        platform->Prefs().SetString("value", std::string(100'000, 'x'));
        platform->Prefs().Save();
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");

    // The parent still has "old" in memory, so only a fresh read shows what the file holds.
    Restart();
    EXPECT_EQ(platform->Prefs().GetString("value"), "old");
}

TEST_F(Storage, UnreadablePreferencesAreLoggedOnceAndStartEmpty)
{
    const fs::path file = dataFolder / "preferences.json";
    // The second damage puts a folder with something in it where the file belongs, so the path can
    // neither be read as a file nor simply replaced by one.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { Files::Replace(file, R"({"count": 1)"); }},
        {"a folder in its place", [&] { fs::create_directories(file / "inside"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        platform->Prefs().SetInt("count", 1);
        // The platform goes first, so that it can't write its preferences over the damage. The
        // file goes next, since a folder can't be created where a file stands.
        platform.reset();
        fs::remove(file);
        damage();
        loggedErrors.clear();
        Restart();
        EXPECT_FALSE(platform->Prefs().HasKey("count"));
        // Ten more saves, from 2 to 11, must add nothing to the one error logged at the start.
        for (int count = 2; count < 12; ++count) {
            platform->Prefs().SetInt("count", count);
            platform->Prefs().Save();
        }
        EXPECT_EQ(loggedErrors.size(), 1u);

        // With the obstacle gone, saving must work again in the same run, without a restart in
        // between.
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

    // The damages cover a file with the wrong bytes, one that is wrong only at its start, one that
    // is too short and one that can't be read at all. The garbled one swaps the first four
    // characters for four others and so keeps the length, which means that a check of the length
    // alone would accept it.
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
        // The id is written back to its file, so the next start doesn't depend on the copy.
        EXPECT_EQ(Files::Read(file), id);
    }

    // With the copy gone too, the account is lost, but the new id is well formed and stays.
    platform.reset();
    Files::Replace(file, std::string(32, '\0'));
    // The copy is kept among the preferences under "deviceId", so an empty object removes it.
    Files::Replace(dataFolder / "preferences.json", "{}");
    Restart();
    const std::string next = platform->Device().uniqueId;
    EXPECT_NE(next, id);
    EXPECT_TRUE(DeviceId::IsWellFormed(next));
    // A second start tells an id that was stored from one that is made up anew each time.
    Restart();
    EXPECT_EQ(platform->Device().uniqueId, next);
}

TEST_F(Storage, SigtermIsAQuitThatSavesWhatItsHandlersStore)
{
    // Has to exist before the signal is raised, as the default action of SIGTERM would end the
    // test process.
    const QuitSignals quitSignals([this] { platform->Quit(); });
    const Subscription onQuit = platform->OnQuit.Subscribe([this] { platform->Prefs().SetInt("last", 1); });
    std::raise(SIGTERM);

    ASSERT_TRUE(StepUntil([this] { return platform->IsQuitting(); }));
    // Nothing here calls Save: by the time the platform reports that it is quitting, the value set
    // by the handler is already in the file.
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"),
        R"({"deviceId":")" + platform->Device().uniqueId + R"(","last":1})");
}

/// A data folder on a small disk of its own.
class FullStorage : public EngineTest {
protected:
    // A failed assertion here keeps the test body from running, so no test fills or locks a disk
    // that isn't its own.
    void SetUp() override { ASSERT_TRUE(disk.IsMounted()); }

    // Lists files and folders at every depth. They are sorted because directory iteration has no
    // fixed order and the lists are compared as a whole.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            names.push_back(entry.path().lexically_relative(folder).string());
        std::ranges::sort(names);
        return names;
    }

    SmallDisk disk{"1m"};
    const fs::path folder = disk.Root() / "phone";
};

TEST_F(FullStorage, AWriteThatDoesNotFitLeavesTheFileAsItWasAndIsLoggedOnce)
{
    const fs::path small = folder / "small.json";
    const fs::path big = folder / "big.json";
    const fs::path events = folder / "events.jsonl";
    ASSERT_TRUE(Files::Replace(small, R"({"old": 1})"));
    ASSERT_TRUE(Files::Replace(big, std::string(100'000, 'o')));
    ASSERT_TRUE(Files::Append(events, "{}\n"));
    const std::vector<std::string> entries = Entries();
    disk.Fill();

    // A write smaller than Qt's buffer failed only when it was flushed at the commit, which QSaveFile let pass.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(Files::Replace(small, R"({"new": 2})"));
        EXPECT_FALSE(Files::Replace(big, std::string(200'000, 'n')));
        EXPECT_FALSE(Files::Append(events, std::string(50'000, 'x')));
    }
    EXPECT_EQ(Files::Read(small), R"({"old": 1})");
    EXPECT_EQ(Files::Read(big), std::string(100'000, 'o'));
    EXPECT_EQ(Files::Read(events), "{}\n");
    EXPECT_EQ(Entries(), entries) << "no temporary file is left behind";
    // Nine writes failed, three for each of three files, and each file is logged once.
    ASSERT_EQ(loggedErrors.size(), 3u);
    EXPECT_EQ(loggedErrors[0], "[Files] Can't write " + small.string() + ": No space left on device");
    EXPECT_EQ(Files::Problem(folder), Files::EProblem::Full);
    // The problem belongs to a folder, so another one on the same full disk reports none until a
    // write there fails.
    EXPECT_EQ(Files::Problem(disk.Root() / "elsewhere"), Files::EProblem::None);

    // Once there is room, what waits is written, the newest of each file.
    Files::RetryFailed(folder);
    // A retry that fails again keeps the content waiting and the problem standing.
    EXPECT_EQ(Files::Problem(folder), Files::EProblem::Full);
    disk.Free();
    Files::RetryFailed(folder);
    EXPECT_EQ(Files::Read(small), R"({"new": 2})");
    EXPECT_EQ(Files::Read(big), std::string(200'000, 'n'));
    EXPECT_EQ(Files::Problem(folder), Files::EProblem::None);
    EXPECT_EQ(fs::status(small).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(loggedErrors.size(), 3u);
}

TEST_F(FullStorage, AFolderThatTakesNoWritesIsToldApartFromAFullOne)
{
    const fs::path file = folder / "preferences.json";
    ASSERT_TRUE(Files::Replace(file, "{}"));
    disk.SetReadOnly(true);
    std::string error;
    EXPECT_FALSE(Files::Replace(file, R"({"a": 1})", &error));
    EXPECT_EQ(error, "Can't write " + file.string() + ": Read-only file system");
    EXPECT_TRUE(loggedErrors.empty()) << "the caller logs what it is given";
    EXPECT_EQ(Files::Problem(folder), Files::EProblem::NotWritable);

    disk.SetReadOnly(false);
    // The caller was told of the failure, yet the content was kept, so the retry needs no second
    // Replace.
    Files::RetryFailed(folder);
    EXPECT_EQ(Files::Read(file), R"({"a": 1})");
    EXPECT_EQ(Files::Problem(folder), Files::EProblem::None);
}

TEST_F(FullStorage, PreferencesOnAFullDiskKeepTheirFileAndAreWrittenOnceThereIsRoom)
{
    // The test makes its own platform, because the data folder has to lie on the small disk.
    std::optional<Platform> platform;
    platform.emplace(PlatformOptions{.dataFolder = folder, .serverUrl = "http://127.0.0.1:1", .camera = "none"});
    platform->Prefs().SetString("setting", "old");
    platform->Prefs().Save();
    const std::optional<std::string> stored = Files::Read(folder / "preferences.json");
    ASSERT_TRUE(stored);
    disk.Fill();

    platform->Prefs().SetString("setting", "new");
    platform->Prefs().Save();
    platform->Prefs().SetString("setting", "newer");
    platform->Prefs().Save();
    EXPECT_EQ(Files::Read(folder / "preferences.json"), stored);
    EXPECT_EQ(loggedErrors.size(), 1u);
    platform.reset();
    EXPECT_EQ(Files::Read(folder / "preferences.json"), stored) << "a quit on a full disk keeps the file whole";

    disk.Free();
    // The platform that saved "newer" is gone by now, so the waiting content must be held outside
    // it. The retry comes before the new platform, which then reads the finished file.
    Files::RetryFailed(folder);
    platform.emplace(PlatformOptions{.dataFolder = folder, .serverUrl = "http://127.0.0.1:1", .camera = "none"});
    EXPECT_EQ(platform->Prefs().GetString("setting"), "newer");
}

TEST_F(Storage, SqlBindsEveryKindOfValueAndRollsBackAFailedTransaction)
{
    SqlDatabase database(dataFolder / "new/test.db");
    database.Execute("CREATE TABLE t (a PRIMARY KEY, b, c, d, e, f)");
    // Values that are easily mangled: text that would end the statement if it were pasted in, an
    // integer beyond 32 bits, a blob with a zero byte, and an empty blob beside a null, which must
    // stay distinct.
    const SqlRow row{"x'); DROP TABLE t; --", std::int64_t{1} << 40, 0.5, SqlBlob{0, 255}, SqlBlob{}, nullptr};
    const auto insert = [&] { return database.Execute("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", row); };

    // The second insert repeats the primary key and throws, and the first must be undone with it.
    EXPECT_THROW(database.Transaction([&] { insert(), insert(); }), SqlError);
    EXPECT_FALSE(database.QueryFirst("SELECT * FROM t"));

    EXPECT_EQ(insert(), 1);
    EXPECT_EQ(database.QueryFirst("SELECT * FROM t WHERE a = ?", {row[0]}), row);
    // A placeholder without a value is an error, not a silent null.
    EXPECT_THROW(database.Query("SELECT * FROM t WHERE a = ?"), SqlError);
}

} // namespace
} // namespace Skarn
