/*
 * Runs the whole client on a small disk that the tests fill, close to writes or free again, and
 * checks both what the player is told and what stays on the disk. The usual path is to play a
 * folder, keep its texts as a snapshot, spoil the disk, launch until the storage popup shows, and
 * compare the folder with the snapshot once changes have been tried. Several cases then mend the
 * disk while the game runs and wait for it to recover by itself. Other cases follow a new folder,
 * the claim on the folder, a link handed to a running game, and a battle.
 */
#include "app/StartRefusal.h"
#include "app/content/ContentController.h"
#include "app/storage/StorageWatch.h"
#include "core/save/GameData.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/cache/LocalServer.h"
#include "platform/Platform.h"
#include "platform/links/DesktopLinks.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/journey/BattleJourney.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <gmock/gmock.h>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

// Spelled out here rather than taken from the client: if the client's file had another name,
// file_size would throw and the exists check of the first case would fail.
constexpr char CacheFile[] = "CachingSystem.sqlite";

/// The phone's data folder on a disk of its own, which the journey fills or closes.
class StorageJourney : public BattleJourney {
protected:
    // Members are built before this body runs, so the disk can already be asked for its root. The
    // line only names the folder and does not create it.
    StorageJourney() { options.platform.dataFolder = disk.Root() / "phone"; }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs without the
    // mounted disk.
    void SetUp() override { ASSERT_TRUE(disk.IsMounted()); }

    // The client ends before its disk goes.
    void TearDown() override { Quit(); }

    const fs::path& Folder() const { return options.platform.dataFolder; }
    fs::path ProfileFile() const { return Folder() / LocalPlayerProfile::DirName / LocalPlayerProfile::FileName; }

    /// Every .json and .txt of the data folder that has content, with its content.
    std::map<fs::path, std::string> StoredTexts() const
    {
        std::map<fs::path, std::string> texts;
        // The iterator throws if the folder does not exist, so a launch or create_directories must
        // come before a snapshot.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
            const fs::path extension = entry.path().extension();
            // A file cut down to nothing is left out of the map, which is how the comparison
            // notices it: it is then reported as "gone or empty".
            if (entry.is_regular_file() && (extension == ".json" || extension == ".txt") && entry.file_size() > 0)
                texts[entry.path()] = Files::Read(entry.path()).value_or("");
        }
        return texts;
    }

    // Compares in one direction: files that appeared since the snapshot are ignored. The first
    // missing file ends the helper, but not the calling test.
    void ExpectStoredTexts(const std::map<fs::path, std::string>& stored) const
    {
        const std::map<fs::path, std::string> now = StoredTexts();
        for (const auto& [file, content] : stored) {
            ASSERT_TRUE(now.contains(file)) << file << " is gone or empty";
            EXPECT_EQ(now.at(file), content) << file;
            if (file.extension() == ".json")
                EXPECT_TRUE(TryParseJson(now.at(file))) << file << " is unreadable";
        }
    }

    /// A played folder: an account with a friend, the tutorials seen and the content downloaded.
    void PlayAFolder()
    {
        // The friend "bo" is the mark by which later launches show that the stored profile was
        // read. The game quits at the end, so that nothing writes while the caller takes its
        // snapshot.
        LaunchToMenu();
        LocalPlayerProfile::Instance()->AddFriendProfile("bo", "Bo", 1);
        LocalPlayerProfile::Instance()->SaveData();
        Quit();
    }

    /// Up to the main menu, where the player is told in words what keeps the game from saving.
    void LaunchToTheWords(const char* term)
    {
        Launch();
        WaitFor(EScreenType::MainMenuScreen, 60);
        WaitFor(EPopupType::StoragePopup);
        EXPECT_TRUE(Play().Screenshot("storage-words").Reads(Translate(term)));
        // A storage problem must not be presented as a lost connection.
        EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    }

    /// Logged in, with its name, coins and heroes: nothing looks offline.
    void ExpectOnline()
    {
        // The login is waited for first, because the name and the comparison with the server need
        // it.
        Require("the login", ServerManager::IsReady, 30);
        EXPECT_FALSE(ServerManager::Instance()->UserProfile()->DisplayName().empty());
        ExpectClientAgreesWithServer();
    }

    SmallDisk disk;
};

TEST_F(StorageJourney, AFullDiskKeepsWhatThePhoneStoredSaysSoAndSavesAgainOnceThereIsRoom)
{
    PlayAFolder();
    const std::map<fs::path, std::string> stored = StoredTexts();
    // Without these two files in the snapshot, the comparisons below could pass without having
    // looked at the profile or the preferences.
    ASSERT_TRUE(stored.contains(Folder() / "preferences.json"));
    ASSERT_TRUE(stored.contains(ProfileFile()));
    disk.Fill();

    LaunchToTheWords("PUP_STORAGE_FULL");
    ExpectOnline();
    // With no room for its file, the cache works in memory, so the login and the profile still
    // function.
    EXPECT_TRUE(ServerManager::Instance()->LocalCache()->IsInMemory());
    Play().Tap("StoragePopup/button").Wait(1);
    // Neither of these changes fits on the disk. The game has to hold them in memory and leave the
    // older files whole, instead of cutting them short in a failed write.
    LocalPlayerProfile::Instance()->AddFriendProfile("cy", "Cy", 2);
    LocalPlayerProfile::Instance()->SaveData();
    Platform::Current().Prefs().SetInt("storageJourney", 1);
    Play().Wait(1);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::StoragePopup)) << "the words are said once";
    EXPECT_EQ(LocalPlayerProfile::Instance()->GetFriendProfile("cy")->Nickname, "Cy") << "kept in memory";
    // As SIGTERM does: the game quits, and saves on its way out.
    Quit();
    ExpectStoredTexts(stored);

    // A second start on the full disk, and room made while it runs.
    LaunchToTheWords("PUP_STORAGE_FULL");
    ExpectOnline();
    EXPECT_TRUE(LocalPlayerProfile::Instance()->GetFriendProfile("bo"));
    // The "cy" of the first run lived in memory only and ended with that run, so it is added
    // again. The preference becomes 2 this time, which tells this run's value from the 1 set
    // before.
    LocalPlayerProfile::Instance()->AddFriendProfile("cy", "Cy", 2);
    LocalPlayerProfile::Instance()->SaveData();
    Platform::Current().Prefs().SetInt("storageJourney", 2);
    Play().Wait(1);
    ExpectStoredTexts(stored);

    // No save is asked for after this point: the game must notice the room by itself and write
    // what it held back.
    disk.Free();
    Require(
        "the words to go", [] { return !UIManager::IsPopupShow(EPopupType::StoragePopup); }, 10);
    Require(
        "the cache in its file", [] { return !ServerManager::Instance()->LocalCache()->IsInMemory(); }, 10);
    EXPECT_EQ(Files::Problem(Folder()), Files::EProblem::None);
    EXPECT_NE(Files::Read(ProfileFile()).value_or("").find("\"Cy\""), std::string::npos);
    EXPECT_EQ(ParseJsonObject(Files::Read(Folder() / "preferences.json").value()).value("storageJourney", 0), 2);
    Refresh();
    ExpectOnline();

    Quit();
    const fs::path cache = Folder() / CacheFile;
    // A start from the mended folder: the friend added while the disk was full must now be read
    // back, and the cache must open in its file at once.
    LaunchToMenu();
    ExpectOnline();
    EXPECT_FALSE(ServerManager::Instance()->LocalCache()->IsInMemory());
    EXPECT_TRUE(LocalPlayerProfile::Instance()->GetFriendProfile("cy"));
    EXPECT_TRUE(fs::exists(cache));
}

TEST_F(StorageJourney, AFolderThatTakesNoWritesIsSaidSoAndNotTakenForADamagedOne)
{
    PlayAFolder();
    const std::map<fs::path, std::string> stored = StoredTexts();
    const fs::path cache = Folder() / CacheFile;
    // The cache is no .json or .txt, so the snapshot does not cover it. Its size stands in as the
    // sign that it was neither deleted nor begun anew.
    const auto cacheSize = fs::file_size(cache);
    disk.SetReadOnly(true);

    LaunchToTheWords("PUP_STORAGE_NOT_WRITABLE");
    ExpectOnline();
    EXPECT_TRUE(ServerManager::Instance()->LocalCache()->IsInMemory());
    // A folder closed to writes can still be read, so the stored friend must be there.
    EXPECT_TRUE(LocalPlayerProfile::Instance()->GetFriendProfile("bo"));
    EXPECT_EQ(fs::file_size(cache), cacheSize) << "the cache is neither deleted nor started anew";
    Play().Tap("StoragePopup/button").Wait(1);
    Quit();
    ExpectStoredTexts(stored);
    EXPECT_EQ(fs::file_size(cache), cacheSize);

    // The popup is not tapped this time: it has to go on its own once the folder takes writes
    // again.
    LaunchToTheWords("PUP_STORAGE_NOT_WRITABLE");
    disk.SetReadOnly(false);
    Require(
        "the words to go", [] { return !UIManager::IsPopupShow(EPopupType::StoragePopup); }, 10);
    Require(
        "the cache in its file", [] { return !ServerManager::Instance()->LocalCache()->IsInMemory(); }, 10);
    ExpectOnline();
}

TEST_F(StorageJourney, ANewFolderThatTakesNoWritesIsSaidSoOnTheLoadingScreenUntilItDoes)
{
    // The folder has to be made before the disk is closed, since afterwards nothing could create
    // it. It stays empty, as on a first start.
    fs::create_directories(Folder());
    disk.SetReadOnly(true);
    Launch();
    // Marks the video and the tutorials numbered 1 up to and including Scan as seen, so that they
    // do not stand between the loading screen and the main menu awaited below. GameData is reached
    // through its instance, hence after the launch.
    GameData::Instance()->SetVideoIsShown(true);
    for (int tutorial = 1; tutorial <= int(ETutorialScreenType::Scan); ++tutorial)
        GameData::Instance()->TutorialShowed(ETutorialScreenType(tutorial));
    WaitFor(EPopupType::StoragePopup, 30);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::LoadingScreen);
    EXPECT_TRUE(Play().Screenshot("storage-loading").Reads(Translate("PUP_STORAGE_NOT_WRITABLE")));
    Play().Tap("StoragePopup/button").Wait(1);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::StoragePopup));
    // The loading screen cannot go on without the folder, so the words come back while it waits.
    WaitFor(EPopupType::StoragePopup, 15);

    disk.SetReadOnly(false);
    Require("the content", ContentController::IsContentReady, 60);
    WaitFor(EScreenType::MainMenuScreen, 60);
    Require(
        "the words to go", [] { return !UIManager::IsPopupShow(EPopupType::StoragePopup); }, 10);
    EXPECT_EQ(Files::Problem(Folder()), Files::EProblem::None);
    ExpectOnline();
}

TEST_F(StorageJourney, TheFolderIsClaimedWheneverItCanBeWritten)
{
    PlayAFolder();
    // As a folder that has never been claimed: no lock file is there to take.
    fs::remove(Folder() / "client.lock");
    disk.SetReadOnly(true);
    LaunchToTheWords("PUP_STORAGE_NOT_WRITABLE");
    // Probes the claim by trying to take the folder as a second program would: DataFolderInUse
    // means that the game holds it. When the attempt succeeds, the probe's object dies on return,
    // so it does not linger as a rival to the game.
    const auto isClaimed = [this] {
        try {
            const DesktopLinks second(Folder());
            return false;
        } catch (const DataFolderInUse&) {
            return true;
        }
    };
    EXPECT_FALSE(isClaimed());

    disk.SetReadOnly(false);
    Require("the claim", isClaimed, 2);
    Require(
        "the words to go", [] { return !UIManager::IsPopupShow(EPopupType::StoragePopup); }, 10);

    // Deleted while the game runs: its next write makes the folder again, and the game claims it anew.
    fs::remove_all(Folder());
    Platform::Current().Prefs().SetInt("storageJourney", 1);
    Platform::Current().Prefs().Save();
    Require("the claim of the new folder", isClaimed, 2);
}

TEST_F(StorageJourney, ALinkForAGameOnAFullDiskIsLostInWordsThatThePersonSees)
{
    LaunchToMenu();
    // The language is saved while there is still room. The words expected below are Russian, and
    // on the full disk the preference could not be stored.
    GameData::Instance()->SetLanguage(ELanguage::Rus);
    Platform::Current().Prefs().Save();
    disk.Fill();
    const std::string link = "skarn://invite#abc";

    std::optional<StartRefused> refused;
    try {
        // There are two ways to fail here: false means that no running game was found, while
        // LinkNotPassed means that one was found but the link could not be left for it. The case
        // needs the second.
        EXPECT_TRUE(DesktopLinks::HandOver(Folder(), link)) << "the running game is not seen";
    } catch (const LinkNotPassed& notPassed) {
        refused = LinkRefusal(notPassed, Folder());
    }
    // The refusal stays empty if nothing was thrown, and the lines below dereference it, so the
    // test has to stop here in that case.
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->what(), testing::HasSubstr(": No space left on device. The link cannot be passed"));
    // The refusal carries two texts: what() is English and includes the system's error, while
    // these words are in the player's language and name the folder to make room for.
    const StartRefused::Words& words = refused->ForThePlayer();
    EXPECT_EQ(words.message,
        "Skarn уже запущен, но ссылку нельзя передать: диск его папки данных заполнен.\n" + Folder().string()
            + "\nОсвободите место и откройте ссылку ещё раз.");
    {
        const StartRefusalWindow window(words);
        // This window is shown outside the game's own screens, so the player who looks at it is
        // given a step that runs Qt's events.
        Player look(window.Window(), [] { QCoreApplication::processEvents(); });
        EXPECT_TRUE(look.Screenshot("link-on-full-disk").Reads(words.message));
    }

    // The real program says so in its window, and fails.
    QProcess second;
    second.start(QCoreApplication::applicationDirPath() + "/skarn",
        {"--data-dir", QString::fromStdString(Folder().string()), QString::fromStdString(link)});
    ASSERT_TRUE(second.waitForStarted(-1));
    QByteArray said;
    const QDeadlineTimer patience(std::chrono::seconds(60));
    // Error output can arrive in pieces, so it is gathered and searched as a whole. The awaited
    // phrase is the tail of the sentence checked below, so the rest of that sentence has arrived
    // by then. The loop also ends if the program exits or 60 seconds pass.
    while (!said.contains("cannot be passed") && second.state() == QProcess::Running && !patience.hasExpired()) {
        second.waitForReadyRead(100);
        said += second.readAllStandardError();
    }
    EXPECT_TRUE(said.contains("No space left on device. The link cannot be passed")) << said.toStdString();
    // Here a timeout is the success: after two seconds the program must still be running, with its
    // window open.
    EXPECT_FALSE(second.waitForFinished(2000)) << "it ended without a word to a person who sees no terminal";
    // terminate() only asks the program to end. It must still close by itself and return 1, the
    // code of a refused start.
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(ServerManager::IsReady()) << "the running game goes on";
}

TEST_F(StorageJourney, ADiskThatFillsInTheMiddleOfABattleIsSaidSoOnlyOnceTheBattleIsOver)
{
    LaunchToMenu();
    StartLevel();
    PickTeam();
    FightUntil("the blessing", [] { return UIManager::IsPanelShow(); });
    disk.Fill();
    // Setting and saving a preference makes a write fail in the middle of the battle, so there is
    // something to tell while the fight goes on.
    Platform::Current().Prefs().SetInt("storageJourney", 1);
    Platform::Current().Prefs().Save();

    bool isToldInBattle = false;
    FightUntil("the debriefing", [&] {
        // Collected at each check of the condition, so a popup that came and went is not missed.
        // It is read before the screen type, so one already open when the debriefing is first seen
        // counts too.
        isToldInBattle |= UIManager::IsPopupShow(EPopupType::StoragePopup);
        return UIManager::TopScreenType() == EScreenType::DebriefingScreen;
    });
    EXPECT_FALSE(isToldInBattle) << "the words covered the battle";
    EXPECT_EQ(Files::Problem(Folder()), Files::EProblem::Full) << "the game still tries to save";
    // Two periods, because a check may have passed just before the battle ended and the next one
    // must still fall within the wait.
    WaitFor(EPopupType::StoragePopup, 2 * StorageWatch::CheckPeriod);
    EXPECT_TRUE(Play().Screenshot("storage-after-battle").Reads(Translate("PUP_STORAGE_FULL")));
    Play().Tap("StoragePopup/button");

    disk.Free();
    Require(
        "the preference on the disk",
        [this] {
            // Until the game has written again, the file may be unreadable or lack the key. Both
            // count as "not yet" rather than as a failure, and the wait goes on.
            const auto text = Files::Read(Folder() / Platform::PreferencesFileName);
            return text && ParseJsonObject(*text).value("storageJourney", 0) == 1;
        },
        10);
}

} // namespace
} // namespace Skarn
