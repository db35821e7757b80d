#include "app/content/ContentController.h"
#include "core/config/RemoteConfigManager.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "platform/storage/Files.h"
#include "sandbox/content/ContentService.h"
#include "tests/support/journey/Journey.h"

namespace Skarn {
namespace {

class StartupJourney : public Journey {
protected:
    void WaitForTheEndOfTheChain()
    {
        Require(
            "the end of start-up", [] { return GameManager::Instance()->IsCarefulPopupShowed(); }, 60);
    }

    /// Every file that was published loads, byte for byte, from the download.
    static void ExpectWholeContent()
    {
        const std::filesystem::path remote = Assets::ShareFolder() / "remote";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(remote / "models")) {
            const std::string key = entry.path().lexically_relative(remote).string();
            if (entry.is_regular_file())
                ASSERT_TRUE(Files::Read(Assets::Find(key).value_or("")) == Files::Read(entry.path())) << key;
        }
    }

    std::vector<ContentService::BundleRequest> downloads;
    const Subscription noteDownloads = sandbox.Content().OnBundleRequested.Subscribe(
        [this](const ContentService::BundleRequest& request) { downloads.push_back(request); });
};

TEST_F(StartupJourney, TheFirstLaunchDownloadsAndCautionsAndTheSecondDoesNeither)
{
    Launch();
    Require("a full bar", [this] { return Play().Reads("100%"); });
    Play().Screenshot("startup-loading");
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
    EXPECT_EQ(GameData::Instance()->LastLaunchedVersion(), 0u);
    Play().Tap("OneButtonPopup/button");
    EXPECT_GT(GameData::Instance()->LastLaunchedVersion(), 0u);
    // Each popup of the start comes alone, the starter kit last.
    for (const EPopupType closing : {EPopupType::WhatsNewPopup, EPopupType::StarterKitPopup}) {
        WaitFor(closing);
        Play().PressBack().Wait(0.5f);
        EXPECT_FALSE(UIManager::IsPopupShow(closing));
        EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TwoButtonsPopup)) << "the game does not ask to quit yet";
    }
    Play().PressBack().Wait(0.5f);
    EXPECT_TRUE(Play().Reads(Translate("PUP_EXIT_GAME")));
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the back key answers the question to quit with no";

    downloads.clear();
    Launch();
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
    EXPECT_EQ(downloads.at(1).FirstByte, 1000);
    ExpectWholeContent();
}

TEST_F(StartupJourney, ACorruptBundleIsDownloadedAgain)
{
    sandbox.Content().CorruptNextBundle();
    Launch();
    Require("the content", ContentController::IsContentReady);

    EXPECT_EQ(downloads.at(1).FileName, downloads.at(0).FileName);
    EXPECT_EQ(downloads.at(1).FirstByte, 0);
    ExpectWholeContent();
}

TEST_F(StartupJourney, OnlyTheFirstLaunchNeedsTheServer)
{
    sandbox.Content().SetRemoteValue("profile_name_max_length", 9);
    sandbox.SetOffline(true);
    Launch();
    WaitFor(EPopupType::NoInternetPopup);
    Play().Screenshot("startup-offline").Tap("NoInternetPopup/button");
    WaitFor(EPopupType::NoInternetPopup);

    sandbox.SetOffline(false);
    WaitForTheEndOfTheChain();
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    Require("the login", ServerManager::IsReady);

    sandbox.SetOffline(true);
    Launch();
    WaitForTheEndOfTheChain();
    ExpectWholeContent();
    EXPECT_FALSE(ServerManager::IsReady());
    EXPECT_EQ(RemoteConfigManager::GetInt("profile_name_max_length"), 9);
}

} // namespace
} // namespace Skarn
