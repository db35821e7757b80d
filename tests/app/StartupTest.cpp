/*
 * Follows the start of the game from the first frame to the main menu and the popups that come
 * after it. The fixture answers the remote configuration and the catalogue, while the tests hold
 * back or fail the login, the scene, the camera and the tracker through the seams to see what
 * waits for what. Repeated launches within a test share the stored preferences unless the test
 * deletes them, which is how things shown once, per version or every few launches are checked. A
 * last test covers the command line on its own.
 */
#include "tests/app/GameTest.h"

#include "app/CommandLine.h"
#include "engine/Time.h"
#include "platform/camera/PictureCamera.h"
#include "platform/storage/Preferences.h"
#include "screens/meta/daily/DailyBonus.h"

namespace Skarn {
namespace {

using Startup = GameTest;

TEST_F(Startup, WaitsForTheLoginAndTheSceneAndAsksForTheCameraOverTheMenu)
{
    int attempts = 0;
    GameSeams::Action finishScene;
    std::function<void(bool)> answerPermission;
    seams.tryLogin = [&] { ++attempts; };
    // The third attempt is the one that succeeds.
    seams.isLoggedIn = [&] { return attempts == 3; };
    seams.loadArScene = [&](auto onLoaded) { finishScene = onLoaded; };
    seams.checkCameraPermission = [&](auto answer) { answerPermission = answer; };

    Begin();
    StepSeconds(2);
    // Two seconds pass without an attempt, because the login waits for the catalogue that is
    // answered next.
    EXPECT_EQ(attempts, 0);
    http->Answer(200, R"({"bundles": []})");
    // Attempts fall at 0 and 1 second, so there are two after 1.5 seconds; the third comes at 2
    // seconds, within the next 0.7.
    StepSeconds(1.5f);
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(finishScene);
    // A second after each failed attempt, and not after the one that succeeds.
    StepSeconds(0.7f);
    EXPECT_EQ(attempts, 3);
    EXPECT_TRUE(finishScene);
    StepSeconds(1);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(GameData::Instance()->LaunchCount(), 1);
    // The login is done, but the loading screen stays until the scene reports that it has loaded.
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::LoadingScreen);

    finishScene();
    StepFrames(2);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::MainMenuScreen);
    EXPECT_EQ(GameManager::FighterBaseData(), &tables.FightersBaseDataTable());
    EXPECT_TRUE(GameData::Instance()->VideoIsShown());
    // The caution is still held back here, since the question about the camera has no answer yet.
    EXPECT_FALSE(game->IsCarefulPopupShowed());

    answerPermission(false);
    EXPECT_TRUE(game->IsCarefulPopupShowed());
    EXPECT_FALSE(GameData::Instance()->IsArMode());
}

TEST_F(Startup, CautionComesOnceAndWhatsNewOncePerVersion)
{
    Launch();
    EXPECT_EQ(Message(), "PUP_CAREFUL");
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));
    MessagePopup().button.click();
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));

    // The second launch finds both popups noted as shown, so nothing appears.
    Launch();
    EXPECT_FALSE(UIManager::IsPopupShow());

    // Begin calls this after the restart and before anything is spawned, so the new version is in
    // place when the start reads it.
    preparePlatform = [this] { platform->Device().applicationVersion = "99.0.0"; };
    Launch();
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));
}

TEST_F(Startup, TheStartPopupsComeOneAfterAnother)
{
    const auto showsStarterKit = [] { return UIManager::IsPopupShow(EPopupType::StarterKitPopup); };
    // The main menu asks for the starter kit when it shows, which is before the camera has been answered.
    std::function<void(bool)> answerPermission;
    seams.checkCameraPermission = [&](auto answer) { answerPermission = answer; };
    Launch();
    game->SetHasStarterPack(true);
    game->CheckStarterPackReward();
    // The starter kit has been asked for but must wait, as the popups before it have not had their
    // turn.
    EXPECT_FALSE(UIManager::IsPopupShow());

    answerPermission(false);
    StepFrames();
    EXPECT_EQ(Message(), "PUP_CAREFUL");
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));
    EXPECT_FALSE(showsStarterKit());

    MessagePopup().button.click();
    StepFrames(2);
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));
    EXPECT_FALSE(showsStarterKit());

    UIManager::GetPopup(EPopupType::WhatsNewPopup)->Close(PopupBase::EBtnClicked::FirstBtn);
    StepFrames(2);
    EXPECT_TRUE(showsStarterKit());
    // Showing the kit already clears the flag, but the start popups count as closed only after the
    // kit itself is closed.
    EXPECT_FALSE(game->HasStarterPack());
    EXPECT_FALSE(game->AreStartupPopupsClosed());

    UIManager::GetPopup(EPopupType::StarterKitPopup)->Close(PopupBase::EBtnClicked::FirstBtn);
    StepFrames(2);
    EXPECT_TRUE(game->AreStartupPopupsClosed());

    // On a later launch with nothing new, the starter kit is the first popup.
    seams.checkCameraPermission = [](auto answer) { answer(false); };
    Launch();
    game->SetHasStarterPack(true);
    StepFrames(2);
    game->CheckStarterPackReward();
    EXPECT_TRUE(showsStarterKit());
}

TEST_F(Startup, TheCautionWaitsForARequestToUpdate)
{
    preparePlatform = [this] {
        platform->Device().operatingSystem = EOperatingSystem::Android;
        platform->Device().applicationVersion = "1.0.5";
    };
    // Version 1.0.5 counts as 105, which is below 106, so the request to update comes first.
    Launch(R"({"version_Android": 106})");
    EXPECT_EQ(Message(), "PUP_SERVER_UPDATE_CLIENT_ERROR");

    // Closed without using its button, after which the caution gets its turn.
    MessagePopup().Close(PopupBase::EBtnClicked::Unknown);
    StepFrames();
    EXPECT_EQ(Message(), "PUP_CAREFUL");
}

TEST_F(Startup, ArModeStaysOnOnlyWithACameraAndAWorkingTracker)
{
    // Only the first pair has both a camera and a tracker that starts; the other two lack one of
    // them.
    for (const auto& [hasCamera, trackerStarts] : {std::pair{true, true}, {true, false}, {false, true}}) {
        GameSeams::Action finishTracker;
        seams.checkCameraPermission = [](auto answer) { answer(true); };
        seams.initArEngine = [&, starts = trackerStarts](auto onInitialized, auto onError) {
            finishTracker = starts ? onInitialized : onError;
        };
        preparePlatform = [this, hasCamera = hasCamera] {
            // Otherwise the AR mode switched off in one round would carry over into the next.
            platform->Prefs().DeleteAll();
            if (hasCamera)
                platform->SetCamera(std::make_unique<PictureCamera>("table.png"));
        };
        Launch();
        // The callback is held, so the waiting screen has to stay until the tracker reports either
        // way.
        EXPECT_TRUE(UIManager::IsWaitingScreenShow());

        finishTracker();
        EXPECT_FALSE(UIManager::IsWaitingScreenShow());
        EXPECT_EQ(GameData::Instance()->IsArMode(), hasCamera && trackerStarts);
    }
}

TEST_F(Startup, TheBannerFollowsTheRemoteFrequencyFromTheThirdLaunch)
{
    // Each character stands for one launch, with B where the banner shows. A frequency of 3 gives
    // launches 3 and 6, and the default behaves like 2, giving 3 and 5. A broken "common" counts
    // as a missing one, but a readable one without the holders' flag shows no banner, nor does a
    // frequency of 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({})", "..B.B."},
        {R"({"common": "{broken"})", "..B.B."},
        {R"({"common": {"frequencyBanner": 3, "isShowHoldersBanners": true}})", "..B..B"},
        {R"({"common": {"frequencyBanner": 0, "isShowHoldersBanners": true}})", "..."},
        {R"({"common": {"frequencyBanner": 3}})", "..."},
    };
    for (const auto& [config, expected] : cases) {
        // Starts the launch count again for each configuration; within one it has to go on
        // growing.
        platform->Prefs().DeleteAll();
        std::string launches;
        while (launches.size() < expected.size()) {
            Launch(config);
            launches += UIManager::IsPanelShow() ? 'B' : '.';
        }
        EXPECT_EQ(launches, expected) << config;
    }
}

TEST_F(Startup, AnOutdatedClientIsSentToTheStoreAgainAndAgain)
{
    std::vector<std::string> opened;
    settings.urlGoogleApp = "http://store";
    preparePlatform = [&] {
        platform->Device().operatingSystem = EOperatingSystem::Android;
        platform->Device().applicationVersion = "1.0.5";
        platform->SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    };
    // The client's own version, 105, is accepted, while a higher one and -1 both ask for an
    // update. The last pair must be an outdated one, because its message is clicked after the
    // loop.
    for (const auto& [version, isOutdated] : {std::pair{"105", false}, {"106", true}, {"-1", true}}) {
        Launch(std::string(R"({"version_Android": )") + version + "}");
        EXPECT_EQ(Message() == "PUP_SERVER_UPDATE_CLIENT_ERROR", isOutdated) << version;
    }
    MessagePopup().button.click();
    EXPECT_THAT(opened, testing::ElementsAre("http://store"));
    // The button opens the store but does not let the player past the message.
    EXPECT_EQ(Message(), "PUP_SERVER_UPDATE_CLIENT_ERROR");
}

TEST_F(Startup, TheRateUsReminderWaitsForTheMenuAndTheNetworkAndEndsForGood)
{
    const auto isAsked = [] { return UIManager::IsPopupShow(EPopupType::RateUsPopup); };
    bool isOnline = false;
    seams.isReachable = [&] { return isOnline; };
    settings.rateUsFirstDelay = 1.0f / 60;
    settings.rateUsSecondDelay = 2.0f / 60;
    Launch();
    UIManager::HideAllPopups();
    StepSeconds(1.5f);
    EXPECT_FALSE(isAsked());

    isOnline = true;
    // The network is back, but the reminder also needs the main menu and so waits for the way back
    // to it.
    UIManager::ShowScreen(EScreenType::HeroSelectionScreen);
    StepSeconds(2);
    EXPECT_FALSE(isAsked());
    UIManager::GoBack();
    // No frame is stepped in between: returning to the menu shows the waiting reminder at once.
    EXPECT_TRUE(isAsked());

    UIManager::HideAllPopups();
    game->OnRateUsLater();
    StepSeconds(1.5f);
    game->OnRateUsLater();
    StepSeconds(1);
    EXPECT_TRUE(isAsked());
    UIManager::HideAllPopups();
    // Hiding the popup plans no further reminder; it takes another call of OnRateUsLater.
    StepSeconds(3);
    EXPECT_FALSE(isAsked());

    // A reminder that falls due over another popup waits until that one is closed.
    game->OnRateUsLater();
    UIManager::ShowPopup(EPopupType::WhatsNewPopup);
    StepSeconds(3);
    EXPECT_FALSE(isAsked());
    UIManager::HideAllPopups();
    StepFrames(2);
    EXPECT_TRUE(isAsked());
    UIManager::HideAllPopups();

    game->OnRateUsLater();
    // Cancels the reminder planned just before, and the launch below shows that this is
    // remembered.
    game->OnRateUsComplete();
    StepSeconds(3);
    EXPECT_FALSE(isAsked());
    Launch();
    StepSeconds(3);
    EXPECT_FALSE(isAsked());
}

TEST_F(Startup, TheDailyBonusReportsAWrongClockOnlyWhenNoPopupIsShown)
{
    int fetches = 0;
    std::function<void(bool, const DailyRewardData&)> answer;
    seams.fetchDailyReward = [&](auto callback) {
        ++fetches;
        answer = callback;
    };
    Launch();
    MessagePopup().button.click();
    ASSERT_TRUE(UIManager::IsPopupShow(EPopupType::WhatsNewPopup));

    // The server's next date is already past by the device's clock.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    // One hour, in milliseconds, before the current time.
    const DailyRewardData pastDate{.NextDate = QDateTime::fromMSecsSinceEpoch(now.count() - 3'600'000, Qt::UTC)};
    DailyBonus bonus;
    bonus.OnShow();
    answer(true, pastDate);
    StepSeconds(1.5f);
    EXPECT_EQ(Message(), "");
    // While a popup is open the past date leads to a second fetch instead of a message.
    EXPECT_EQ(fetches, 2);

    UIManager::GetPopup(EPopupType::WhatsNewPopup)->Close(PopupBase::EBtnClicked::FirstBtn);
    answer(true, pastDate);
    EXPECT_EQ(Message(), "PUP_SERVER_INVALID_AUTH");
    bonus.OnHide();
}

TEST_F(Startup, OnlyAnAverageBelowTheLimitLowersTheQuality)
{
    // A rate of 32 is not below the limit of 32 and keeps the target at 60, while 31 lowers it to
    // 30. The text "soon" in place of a number leaves the quality alone even at 16 frames per
    // second.
    const std::vector<std::tuple<std::string, int, int>> cases{
        {R"({"averageFpsTime": 2, "fpsLimit": 32})", 32, 60},
        {R"({"averageFpsTime": 2, "fpsLimit": 32})", 31, 30},
        {R"({"averageFpsTime": 0.5, "fpsIntervalTime": 100})", 16, 60},
        {R"({"averageFpsTime": "soon"})", 16, 60},
    };
    for (const auto& [parameters, rate, expectedTarget] : cases) {
        Begin(R"({"detectLowFps": )" + parameters + "}");
        engine.Step(0);
        // Three seconds of frames at any rate, which is longer than the two seconds averaged in
        // the first cases.
        for (int frame = 0; frame < 3 * rate; ++frame)
            engine.Step(1.0f / static_cast<float>(rate));
        EXPECT_EQ(engine.TargetFrameRate(), expectedTarget) << parameters << " at " << rate;
        EXPECT_EQ(QualitySettings::Level() == EQualityLevel::Low, expectedTarget == 30);
    }
}

TEST(CommandLine, ReadsTheOptionsAndRefusesBadOnes)
{
    // Covers a value given as the next argument and one joined by an equals sign; the slash at the
    // end of the server address is dropped.
    const ApplicationOptions options =
        ParseCommandLine({"skarn", "--server", "https://host:1/", "--size=800x600", "--debug", "skarn://invite"});
    EXPECT_EQ(options.platform.serverUrl, "https://host:1");
    EXPECT_EQ(options.windowSize, QSize(800, 600));
    EXPECT_EQ(options.platform.launchLink, "skarn://invite");
    EXPECT_TRUE(options.platform.isDebug);

    // 15 characters and 8192 more, 8207 in all, which is too long for a link.
    const QString longLink = "skarn://invite#" + QString(8 * 1024, 'A');
    for (const QString& bad :
        QStringList{"--size 0x0", "--size big", "--server ftp://host", "--camera", "--nope", "one two", longLink})
        EXPECT_THROW(ParseCommandLine(("skarn " + bad).split(' ')), std::runtime_error) << bad.left(40).toStdString();
}

} // namespace
} // namespace Skarn
