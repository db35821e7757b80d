/*
 * Breaks the files of a working installation, one kind of damage at a time, and checks that the
 * next start still reaches the menu with the same user and whole content. The tests supply a path
 * below the data folder and a map of named damages, which are functions of a file path; the
 * fixture does the rest. It quits before damaging, because a running client could write over the
 * damage, and saves the profile after each start so that the next damage has a written file to
 * work on.
 */
#include "core/save/GameData.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Assets.h"
#include "net/ServerManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/SqlDatabase.h"
#include "tests/support/journey/BattleJourney.h"

namespace Skarn {
namespace {

namespace fs = std::filesystem;

using Damage = std::function<void(const fs::path&)>;

void Truncate(const fs::path& file)
{
    fs::resize_file(file, fs::file_size(file) / 2);
}

/// Keeps the size and the header, as a write that the power cut short may.
void WipeTail(const fs::path& file)
{
    const auto size = fs::file_size(file);
    // Growing a file again fills the new part with zeros, so 900 bytes become 300 old ones and 600
    // zeros. The size is read beforehand because the first resize loses it.
    fs::resize_file(file, size / 3);
    fs::resize_file(file, size);
}

Damage Overwrite(std::string content)
{
    return [content](const fs::path& file) { Files::Replace(file, content); };
}

Damage ReplaceEveryValue(Json value)
{
    return [value](const fs::path& file) {
        Json values = ParseJsonObject(Files::Read(file).value());
        for (const auto& entry : values.items()) {
            // Without its version the file would simply be wiped.
            if (entry.key() != "prefsVersion")
                entry.value() = value;
        }
        Files::Replace(file, WriteJson(values));
    };
}

// As many bytes are dropped as are put in front, so the length stays the same. The file must hold
// at least that many, or substr throws.
Damage Garble(std::string firstBytes)
{
    return [firstBytes](const fs::path& file) {
        Files::Replace(file, firstBytes + Files::Read(file).value().substr(firstBytes.size()));
    };
}

void PutFolderInPlace(const fs::path& file)
{
    fs::remove(file);
    // With something inside, the folder also withstands a plain remove.
    fs::create_directories(file / "inside");
}

Damage RunSql(const char* statement)
{
    // The temporary database object is gone before the next launch. Only the pointer is captured,
    // so the statement must be a literal or outlive the damage.
    return [statement](const fs::path& file) { SqlDatabase(file).Execute(statement); };
}

class DamagedFiles : public BattleJourney {
protected:
    /// Each damage is done to a sound installation, to the file or to every file in the folder.
    void ExpectWorkingStarts(const fs::path& target, const std::map<std::string, Damage>& damages)
    {
        LaunchToMenu();
        sandbox.Grant("weapon_02_rare", 2);
        Refresh();
        LocalPlayerProfile::Instance()->AddFriendProfile("bo", "Bo", 1);
        LocalPlayerProfile::Instance()->SaveData();
        const std::string user = UserId();

        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(name);
            Quit();
            // The map hands out its damages sorted by name, not as written, so "first bytes
            // garbled" comes before "unreadable". The files are all listed before the first one is
            // changed.
            std::ranges::for_each(FilesAt(options.platform.dataFolder / target), damage);
            LaunchToMenu();
            EXPECT_EQ(ServerManager::UserId(), user);
            ExpectClientAgreesWithServer();
            ExpectWholeContent();
            LocalPlayerProfile::Instance()->SaveData();
        }
        StartLevel();
        PickTeam();
        FightUntilRound();
    }

private:
    static std::vector<fs::path> FilesAt(const fs::path& path)
    {
        if (fs::is_regular_file(path))
            return {path};
        std::vector<fs::path> files;
        // A missing path is no regular file and makes this iterator throw, so a mistyped target
        // cannot pass unnoticed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file())
                files.push_back(entry);
        }
        return files;
    }

    static void ExpectWholeContent()
    {
        const fs::path remote = Assets::ShareFolder() / "remote";
        for (const fs::path& file : FilesAt(remote / "models")) {
            const std::string key = file.lexically_relative(remote).string();
            // Comparing inside ASSERT_TRUE keeps the files' bytes out of the failure message. A
            // mismatch leaves only this function; the caller goes on.
            ASSERT_TRUE(Files::Read(Assets::Find(key).value_or("")) == Files::Read(file)) << key;
        }
    }
};

TEST_F(DamagedFiles, Preferences)
{
    ExpectWorkingStarts("preferences.json",
        {{"truncated", Truncate}, {"numbers out of range", ReplaceEveryValue(-7)},
            {"texts that mean nothing", ReplaceEveryValue("{?")}});
}

TEST_F(DamagedFiles, Profile)
{
    ExpectWorkingStarts(fs::path(LocalPlayerProfile::DirName) / LocalPlayerProfile::FileName,
        {{"wiped", WipeTail}, {"wrong types", ReplaceEveryValue(5)},
            {"odd values",
                Overwrite(R"({"profile": {"Icon": -9}, "friendProfilesList": [{}, {"Id": "x", "Icon": 999}]})")}});
}

TEST_F(DamagedFiles, CacheDatabase)
{
    ExpectWorkingStarts("CachingSystem.sqlite",
        {{"wiped", WipeTail},
            {"a value cut short",
                RunSql("UPDATE LocalCacheItem SET CacheData = substr(CacheData, 1, 20) WHERE Key = 'fighters'")},
            {"wrong column types", RunSql("UPDATE LocalCacheItem SET CreateTime = 'noon'")},
            // Sound BSON of the wrong shape in every entry: {"items": "x"}.
            {"entries of the wrong shape",
                RunSql("UPDATE LocalCacheItem SET CacheData = X'12000000026974656D730002000000780000'")}});
}

TEST_F(DamagedFiles, DeviceId)
{
    ExpectWorkingStarts("device-id",
        {{"zero-filled", Overwrite(std::string(32, '\0'))}, {"first bytes garbled", Garble("\xFF\x01\xFE*")},
            {"unreadable", PutFolderInPlace}});
}

TEST_F(DamagedFiles, Bundles)
{
    ExpectWorkingStarts("SkarnData/Bundles", {{"truncated", Truncate}, {"wiped", WipeTail}});
}

} // namespace
} // namespace Skarn
