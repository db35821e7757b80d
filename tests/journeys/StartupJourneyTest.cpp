/*
 * Starts the game on a data folder and follows it from the first download to the menu, or to the
 * window that explains why it can't start. The fixture records the bundle requests that the
 * sandbox's content service receives, which lets tests tell a resumed download from a fresh one
 * and a second launch from a first. Several tests launch twice on the same folder, so what the
 * first run saved decides how the second behaves. Refusals are tested both as an exception from
 * the application's constructor and as the output and exit code of the real program.
 */
#include "app/StartRefusal.h"
#include "app/content/ContentController.h"
#include "core/config/RemoteConfigManager.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "sandbox/content/ContentService.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/journey/Journey.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

namespace Skarn {
namespace {

class StartupJourney : public Journey {
protected:
    void WaitForTheEndOfTheChain()
    {
        // The flag for the caution popup serves as the mark that start-up has run through. The 60
        // s leave room for a first launch with its download.
        Require(
            "the end of start-up", [] { return GameManager::Instance()->IsCarefulPopupShowed(); }, 60);
    }

    /// Every file that was published loads, byte for byte, from the download.
    static void ExpectWholeContent()
    {
        // Keys are taken relative to the remote folder and not to models, so a file at
        // remote/models/a/b is looked up as "models/a/b". A mismatch ends this helper at once but
        // not the test that called it, as ASSERT returns from the current function alone.
        const std::filesystem::path remote = Assets::ShareFolder() / "remote";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(remote / "models")) {
            const std::string key = entry.path().lexically_relative(remote).string();
            if (entry.is_regular_file())
                ASSERT_TRUE(Files::Read(Assets::Find(key).value_or("")) == Files::Read(entry.path())) << key;
        }
    }

    /// Takes the data folder as a game that runs on it does.
    void HoldTheFolder()
    {
        // A test may call this before any game has run, when the folder does not exist yet. The
        // lock is kept in a member, so it lasts until the fixture is destroyed and spans the whole
        // attempt of the second game.
        std::filesystem::create_directories(options.platform.dataFolder);
        m_running.emplace(options.platform.dataFolder);
        EXPECT_EQ(m_running->State(), FolderLock::EState::Held);
    }

    /// The words of a client that does not start, shown as the program shows them: all in the window, with a button
    /// for a finger that closes it.
    static void ExpectTheWindow(const StartRefused::Words& words, const std::string& screenshot)
    {
        const StartRefusalWindow refusal(words);
        QQuickWindow& window = refusal.Window();
        Player look(window, [] { QCoreApplication::processEvents(); });
        look.Screenshot(screenshot);
        EXPECT_TRUE(window.isVisible());
        // An empty rectangle would mean that the message was not found, so that is ruled out
        // before its place is compared with the window's.
        const QRectF message = look.WhereIs(words.message);
        EXPECT_FALSE(message.isEmpty()) << words.message;
        EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(message)) << "the message is not all in the window";
        EXPECT_TRUE(look.Reads(words.button));

        const auto* button = window.findChild<QQuickItem*>("closeButton");
        ASSERT_TRUE(button);
        EXPECT_GE(button->height(), 64) << "a touch target";
        // The button's centre is turned from its own coordinates into the scene's, because the
        // click is sent to the window and not to the item.
        QTest::mouseClick(&window, Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
        EXPECT_FALSE(window.isVisible());
    }

    /// Starts the real program, which is to say `said` on its standard error and then wait in its window.
    void ExpectTheProgramToRefuse(const QStringList& arguments, const QByteArray& said)
    {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/skarn",
            QStringList{"--server", QString::fromStdString(sandbox.Url()), "--camera", "none"} + arguments);
        ASSERT_TRUE(program.waitForStarted(-1));
        QByteArray told;
        const QDeadlineTimer patience(std::chrono::seconds(60));
        // Standard error may arrive in pieces, so the text is gathered until it holds the expected
        // words. The loop also ends when the program stops or after 60 s, and the check below then
        // prints what was said.
        while (!told.contains(said) && program.state() == QProcess::Running && !patience.hasExpired()) {
            program.waitForReadyRead(100);
            told += program.readAllStandardError();
        }
        EXPECT_TRUE(told.contains("skarn: " + said)) << told.toStdString();
        // Its window waits for the player.
        EXPECT_FALSE(program.waitForFinished(2000)) << "it ended without a word to a player who sees no terminal";

        // On Unix this sends SIGTERM. A normal exit with code 1 is expected, so the program has to
        // end by itself and report the failure, not die from the signal.
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1) << program.readAllStandardError().toStdString();
    }

    // Requests in the order in which they came: with a fault on the first bundle, entry 0 is the
    // spoilt attempt and entry 1 the retry. The list is declared before the subscription that
    // fills it, so it is built first and destroyed last.
    std::vector<ContentService::BundleRequest> downloads;
    const Subscription noteDownloads = sandbox.Content().OnBundleRequested.Subscribe(
        [this](const ContentService::BundleRequest& request) { downloads.push_back(request); });

private:
    std::optional<FolderLock> m_running;
};

TEST_F(StartupJourney, TheFirstLaunchDownloadsAndCautionsAndTheSecondDoesNeither)
{
    Launch();
    Require("a full bar", [this] { return Play().Reads("100%"); });
    Play().Screenshot("startup-loading");
    // The launch is not counted while the loading bar is up. By the time the start video shows,
    // the count is 1.
    EXPECT_EQ(GameData::Instance()->LaunchCount(), 0);

    Require("the start video", [this] { return Play().Sees("skipBtn"); });
    EXPECT_EQ(GameData::Instance()->LaunchCount(), 1);
    EXPECT_FALSE(UIManager::IsPopupShow());
    Play().Wait(0.7f).Tap("skipBtn");

    WaitForTheEndOfTheChain();
    EXPECT_TRUE(ServerManager::IsReady());
    EXPECT_TRUE(GameData::Instance()->VideoIsShown());
    Require("the tracker to find no camera", [] { return !GameData::Instance()->IsArMode(); });
    ExpectWholeContent();
    WaitFor(EPopupType::OneButtonPopup);
    EXPECT_TRUE(Play().Reads("Mind your surroundings"));
    // The version is still 0 while the caution is open and is set once the player taps its button,
    // so merely showing the popup does not count as having read it.
    EXPECT_EQ(GameData::Instance()->LastLaunchedVersion(), 0u);
    Play().Tap("OneButtonPopup/button");
    EXPECT_GT(GameData::Instance()->LastLaunchedVersion(), 0u);
    // Each popup of the start comes alone, the starter kit last.
    for (const EPopupType closing : {EPopupType::WhatsNewPopup, EPopupType::StarterKitPopup}) {
        // The back key must close the popup on top and do nothing more. If it also reached the
        // menu, the question to quit, a popup with two buttons, would appear.
        WaitFor(closing);
        Play().PressBack().Wait(0.5f);
        EXPECT_FALSE(UIManager::IsPopupShow(closing));
        EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TwoButtonsPopup)) << "the game does not ask to quit yet";
    }
    Play().PressBack().Wait(0.5f);
    EXPECT_TRUE(Play().Reads(Translate("PUP_EXIT_GAME")));
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the back key answers the question to quit with no";

    // Forgets the first launch's downloads, so that an empty list at the end speaks for the second
    // launch alone.
    downloads.clear();
    Launch();
    // The limit is 3 s here against 60 s for a first launch, which leaves no time for a download
    // or a video to slip in unnoticed.
    Require(
        "the end of start-up, without the video", [] { return GameManager::Instance()->IsCarefulPopupShowed(); }, 3);
    EXPECT_EQ(GameData::Instance()->LaunchCount(), 2);
    EXPECT_TRUE(ServerManager::IsReady());
    EXPECT_TRUE(downloads.empty());
    EXPECT_FALSE(UIManager::IsPopupShow());
}

TEST_F(StartupJourney, TheFirstTapAfterTheStartupPopupsOpensTheHeroesAtOnce)
{
    Launch();
    // Marks the video and each tutorial from 1 up to and including Scan as seen, so that none of
    // them comes between the popups and the tap under test.
    GameData::Instance()->SetVideoIsShown(true);
    for (int tutorial = 1; tutorial <= int(ETutorialScreenType::Scan); ++tutorial)
        GameData::Instance()->TutorialShowed(ETutorialScreenType(tutorial));
    WaitFor(EPopupType::OneButtonPopup, 60);
    Play().Tap("OneButtonPopup/button");
    WaitFor(EPopupType::WhatsNewPopup);
    Play().Tap("okBtn");
    WaitFor(EPopupType::StarterKitPopup);
    Play().Tap("StarterKitPopup/closeButton");

    // The first tap after the popups lands at once: it opens the library in the frame that answers it, and the
    // portraits come after the screen, decoded away from the frame.
    ASSERT_TRUE(Play().TryTap("libraryButton"));
    // Checked straight after the tap, with no wait between, so a library that opened some frames
    // later would fail here.
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::LibraryScreen);
    Require("the portraits", [this] { return Play().PicturesOnTheirWay() == 0; });
    Play().Screenshot("library-first-visit");
}

TEST_F(StartupJourney, ACutDownloadGoesOnWhereItStopped)
{
    sandbox.Content().CutNextBundleAfter(1000);
    Launch();
    Require("the content", ContentController::IsContentReady);

    EXPECT_EQ(downloads.at(1).FileName, downloads.at(0).FileName);
    // The first 1000 bytes had arrived before the cut, so the second request for the same file
    // begins at offset 1000. Had the client thrown them away, it would begin at 0.
    EXPECT_EQ(downloads.at(1).FirstByte, 1000);
    ExpectWholeContent();
}

TEST_F(StartupJourney, ACorruptBundleIsDownloadedAgain)
{
    sandbox.Content().CorruptNextBundle();
    Launch();
    Require("the content", ContentController::IsContentReady);

    EXPECT_EQ(downloads.at(1).FileName, downloads.at(0).FileName);
    // Unlike after a cut, nothing of a corrupt bundle may be kept, so the retry starts from byte
    // 0. The at() calls throw if no second request was made.
    EXPECT_EQ(downloads.at(1).FirstByte, 0);
    ExpectWholeContent();
}

TEST_F(StartupJourney, ACatalogueThatTricklesIsGivenUpOnAndAskedForAgain)
{
    int requests = 0;
    const Subscription noteRequests = sandbox.Content().OnCatalogRequested.Subscribe([&] { ++requests; });
    sandbox.Content().TrickleNextCatalog();
    Launch();
    bool isToldOffline = false;
    Require(
        "the catalogue asked for again",
        [&] {
            // The popup may be gone again by the time of the second request, so one sighting in
            // any pass of the wait is remembered.
            isToldOffline |= UIManager::IsPopupShow(EPopupType::NoInternetPopup);
            return requests >= 2;
        },
        120);
    EXPECT_TRUE(isToldOffline) << "the loading screen says why it waits";
    Require("the content", ContentController::IsContentReady);
    ExpectWholeContent();
}

TEST_F(StartupJourney, OnlyTheFirstLaunchNeedsTheServer)
{
    // The value is set before the first launch, which is the one that fetches it. The last check
    // reads 9 again in a launch that has been offline from its start, so the value must have been
    // kept on the phone.
    sandbox.Content().SetRemoteValue("profile_name_max_length", 9);
    sandbox.SetOffline(true);
    Launch();
    WaitFor(EPopupType::NoInternetPopup);
    Play().Screenshot("startup-offline").Tap("NoInternetPopup/button");
    // The tap closes the notice or tries again, but the server is still away, so the popup has to
    // come back.
    WaitFor(EPopupType::NoInternetPopup);

    sandbox.SetOffline(false);
    WaitForTheEndOfTheChain();
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    Require("the login", ServerManager::IsReady);

    // Goes offline before the second launch, so whatever that launch shows or loads comes from
    // what the first one stored.
    sandbox.SetOffline(true);
    Launch();
    WaitForTheEndOfTheChain();
    ExpectWholeContent();
    EXPECT_FALSE(ServerManager::IsReady());
    EXPECT_EQ(RemoteConfigManager::GetInt("profile_name_max_length"), 9);
}

TEST_F(StartupJourney, ASecondGameOnAFolderInUseSaysSoInAWindowInThePlayersLanguage)
{
    LaunchToMenu();
    GameData::Instance()->SetLanguage(ELanguage::Ukr);
    // The language must be saved by a full run first, and that run has to end before the fixture
    // can take the folder's lock for itself.
    Quit();
    HoldTheFolder();

    // Lives outside the try block so that the words outlast the exception. It stays empty if the
    // constructor does not throw, which the assertion after the catch reports.
    std::optional<StartRefused::Words> words;
    try {
        const Application second(options);
    } catch (const StartRefused& refused) {
        EXPECT_STREQ(
            refused.what(), "The game already runs on this data folder. Give a second one its own --data-dir.");
        words = refused.ForThePlayer();
    }
    ASSERT_TRUE(words) << "the second game started";
    EXPECT_EQ(words->message, "Skarn уже запущено. Перейдіть до його вікна.");
    EXPECT_EQ(words->button, "Гаразд");
    ExpectTheWindow(*words, "second-game");
}

TEST_F(StartupJourney, ASecondGameProgramOnAFolderInUseKeepsItsWindowOpenAndEndsWithAFailure)
{
    HoldTheFolder();
    ExpectTheProgramToRefuse({"--data-dir", QString::fromStdString(options.platform.dataFolder.string())},
        "The game already runs on this data folder.");
}

TEST_F(StartupJourney, ADataFolderThatCannotBeMadeIsNamedInAWindow)
{
    // The disk has to be mounted before it is made read-only. It then gives the first of three
    // ways in which creating a folder fails.
    SmallDisk closed("1m");
    ASSERT_TRUE(closed.IsMounted());
    closed.SetReadOnly(true);
    // An ordinary file where a parent folder should be gives the second way. The third is a name
    // of 256 characters, one more than the 255 bytes that common Linux file systems allow.
    const std::filesystem::path file = options.platform.dataFolder.parent_path() / "a-file";
    ASSERT_TRUE(Files::Replace(file, "not a folder"));
    const struct {
        std::filesystem::path folder;
        const char* why;
    } folders[] = {
        {closed.Root() / "phone", "Read-only file system"},
        {file / "phone", "Not a directory"},
        {file.parent_path() / std::string(256, 'n'), "File name too long"},
    };
    for (const auto& [folder, why] : folders) {
        ApplicationOptions unmade = options;
        // The folder is changed in a copy, so each round starts from the fixture's own options.
        unmade.platform.dataFolder = folder;
        std::optional<StartRefused::Words> words;
        try {
            const Application game(unmade);
        } catch (const StartRefused& refused) {
            // One side is a std::string, so the texts are compared and not the pointers. The
            // technical message carries the system's reason, while the player's words below name
            // the folder and say what to do.
            EXPECT_EQ(refused.what(), "Can't create the data folder " + folder.string() + ": " + why);
            words = refused.ForThePlayer();
        }
        ASSERT_TRUE(words) << folder << " is taken for a data folder";
        EXPECT_EQ(words->message,
            "Skarn can't create its data folder:\n" + folder.string()
                + "\nChoose a folder that can be created and written to.");
    }

    // A name of one piece is broken where it meets the edge.
    ExpectTheWindow(
        WordsForThePlayer("UI_DATA_FOLDER_NOT_MADE", ELanguage::Rus, folders[2].folder.string()), "folder-not-made");
    // The same refusal once more through the real program, for the folder below a file. Just the
    // start of the message is expected, as the path and the reason follow it.
    ExpectTheProgramToRefuse(
        {"--data-dir", QString::fromStdString((file / "phone").string())}, "Can't create the data folder");
}

} // namespace
} // namespace Skarn
