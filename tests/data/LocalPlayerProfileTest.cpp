/*
 * Runs the local player profile against a real file in a temporary folder and checks what is kept
 * in memory, what reaches the disk and when. Restart stands for a new launch of the game: it
 * destroys the running objects and initialises the profile again, which loads the file. Tests
 * prepare or inspect that file between restarts and raise platform events to trigger saving.
 */
#include "data/player/LocalPlayerProfile.h"
#include "core/helpers/StringHelpers.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

#include <QTemporaryDir>

namespace Skarn {
namespace {

class LocalProfile : public EngineTest {
protected:
    LocalPlayerProfile& Restart()
    {
        // References from an earlier Restart must not be used after this; take the one returned.
        engine.DestroyAll();
        return LocalPlayerProfile::Init({
            .ServerProfile =
                [] {
                    return PlayerProfile{3, "Me", "my-id"};
                },
            .ShowPopup = [this](const std::string&, const std::string& button) { popupButtons.push_back(button); },
        });
    }

    // The order of these members matters: the platform needs the folder's path, and the file path
    // needs the platform.
    QTemporaryDir folder;
    Platform platform{{.dataFolder = folder.path().toStdString()}};
    std::filesystem::path file = platform.DataFolder() / "LocalPlayerProfile/LocalPlayerProfileData.txt";
    std::vector<std::string> popupButtons;
};

TEST_F(LocalProfile, FriendsAreAddedOnceAndNeverOneselfOrNobody)
{
    LocalPlayerProfile& local = Restart();
    int changes = 0;
    const Subscription listening = local.OnFriendProfilesListChanged.Subscribe([&](const auto&) { ++changes; });

    local.AddFriendProfile("a", "Ann", 1);
    local.AddFriendProfile("a", "Ann", 1);
    // A known id with new details updates its entry and counts as a change, while the identical
    // repeat above does not.
    local.AddFriendProfile("a", "Anna", 2);
    // The player's own id and a blank id are both refused, but only one of the two refusals shows
    // a popup.
    EXPECT_FALSE(local.AddFriendProfile("my-id", "Me", 3) || local.AddFriendProfile(" ", "Nobody", 0));
    local.DeleteFriendProfile("stranger");

    EXPECT_EQ(changes, 2);
    EXPECT_EQ(local.FriendProfilesList(), (std::vector<PlayerProfile>{{2, "Anna", "a"}}));
    EXPECT_EQ(popupButtons, std::vector<std::string>{"PUP_BTN_OK"}) << "texts show as their terms here";
}

TEST_F(LocalProfile, AFrameWritesOnceUnlessSomethingChangesBeforeQuitting)
{
    LocalPlayerProfile& local = Restart();
    platform.OnFocus.Raise(false);
    // Removing the file proves that losing focus wrote it, and makes a second write in the same
    // frame visible.
    EXPECT_TRUE(std::filesystem::remove(file));
    platform.OnPause.Raise(true);
    EXPECT_FALSE(std::filesystem::exists(file));

    local.AddFriendProfile("a", "Ann", 1);
    platform.OnQuit.Raise();
    // The file holds the default profile, not the one from the server.
    EXPECT_EQ(Files::Read(file),
        R"({"profile":{"Icon":0,"Nickname":"Player","Id":""},)"
        R"("friendProfilesList":[{"Icon":1,"Nickname":"Ann","Id":"a"}]})");
    EXPECT_TRUE(Restart().GetFriendProfile("a"));
}

TEST_F(LocalProfile, EachChangeOfTheFriendsListIsOnTheDiskBeforeAnyPauseOrQuit)
{
    using Friends = std::vector<PlayerProfile>;
    // Each row builds on the file left by the row before. An updated friend keeps its place in the
    // list, so Anna stays ahead of Bo.
    const struct {
        std::function<void(LocalPlayerProfile&)> change;
        Friends stored;
    } changes[] = {
        {[](auto& local) { local.AddFriendProfile("a", "Ann", 1); }, {{1, "Ann", "a"}}},
        {[](auto& local) { local.AddFriendProfile("b", "Bo", 2); }, {{1, "Ann", "a"}, {2, "Bo", "b"}}},
        {[](auto& local) { local.AddFriendProfile("a", "Anna", 3); }, {{3, "Anna", "a"}, {2, "Bo", "b"}}},
        {[](auto& local) { local.DeleteFriendProfile("a"); }, {{2, "Bo", "b"}}},
    };
    for (const auto& [change, stored] : changes) {
        change(Restart());
        // A restart without a quit is a crash: only what is in the file comes back.
        EXPECT_EQ(Restart().FriendProfilesList(), stored);
    }
}

TEST_F(LocalProfile, NullsReadAsEmptyAndAnUnreadableFileIsSetAside)
{
    const std::string aside = file.string() + ".unreadable";
    for (const char* text :
        {"null", R"({"profile":null,"friendProfilesList":null})", R"({"friendProfilesList":[null]})"}) {
        // Valid JSON with nulls is treated as empty data, so the file is not moved aside.
        Files::Replace(file, text);
        const LocalPlayerProfile& local = Restart();
        EXPECT_EQ(local.Profile(), PlayerProfile());
        EXPECT_TRUE(local.FriendProfilesList().empty());
        EXPECT_FALSE(std::filesystem::exists(aside)) << text;
    }

    Files::Replace(file, R"({"profile":{"Ic)");
    // Saving afterwards must leave the copy of the cut-off text as it was.
    Restart().SaveData();
    EXPECT_EQ(Files::Read(aside), R"({"profile":{"Ic)");
}

TEST_F(LocalProfile, TheQrCodeHoldsTheServerProfileAndOnlyAProfileWithAnIdIsRead)
{
    const std::string json = StringExtensions::TryParseBase64(Restart().GetMyProfileJsonForQr()).value();
    EXPECT_EQ(json, R"({"Icon":3,"Nickname":"Me","Id":"my-id"})");
    // Making the QR text also takes the server profile over into Profile(), which otherwise starts
    // with defaults.
    EXPECT_EQ(LocalPlayerProfile::GetProfileByJson(json), LocalPlayerProfile::Instance()->Profile());
    // A usable id is not enough: an Icon of the wrong type refuses the whole profile.
    for (const char* bad : {"", "null", "{}", "[]", R"({"Id":" "})", R"({"Id":"a","Icon":"x"})"})
        EXPECT_FALSE(LocalPlayerProfile::GetProfileByJson(bad)) << bad;
}

} // namespace
} // namespace Skarn
