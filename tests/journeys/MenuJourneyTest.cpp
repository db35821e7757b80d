/*
 * Plays through the menu around the battles: campaign, rewards, profile, settings, language and
 * daily bonus, including a lost connection and a refused camera. Calling LaunchToMenu() a second
 * time within a test acts as a restart, so whatever is read after it must have been kept and not
 * merely left on screen. Launch options, the platform hook and the calendar are set before the
 * launch they are meant for. Values needed for comparison are copied out before the restart.
 */
#include "core/save/GameData.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/service/ServiceManager.h"
#include "screens/meta/campaign/DungeonSelectionScreen.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/journey/BattleJourney.h"

namespace Skarn {
namespace {

class MenuJourney : public BattleJourney {
protected:
    // Starts from the main menu and needs nothing lying over it, so tests that end with this call
    // also prove that the menu is usable again.
    void OpenCampaign()
    {
        Play().Tap("playButton").Tap("campaignModeBtn");
        WaitFor(EScreenType::DungeonSelectionScreen);
    }

    // The client's view of the account, looked up anew on each call, so it can be used on both
    // sides of a restart.
    static UserProfileObject& Profile() { return *ServerManager::Instance()->UserProfile(); }
};

TEST_F(MenuJourney, ANewPlayerWinsTwoLevelsRanksUpAndFindsTheProgressAfterARestart)
{
    LaunchToMenu();
    Play().Screenshot("main-menu").Tap("dailyBonusActiveObject").Wait(0.3f).Screenshot("daily-active");
    Play().Tap("DailyBonusPopup/closeButton").Tap("playButton").Wait(0.3f).Screenshot("modes").Tap("campaignModeBtn");
    WaitFor(EScreenType::DungeonSelectionScreen);
    Play().Screenshot("campaign");

    // Two wins are short of the first new rank by this much.
    sandbox.Accounts().Edit(UserId(), [](Account& account) {
        PlayerRankObject rank;
        rank.SetObject(account.Progress);
        rank.SoloRank().AddXP(300);
        rank.Save();
    });
    bool hasRankedUp = false;
    for (const std::string level : {"level1", "level2"}) {
        Play().Tap(level + "/playButton");
        PickTeam();
        ASSERT_TRUE(FightToResult());
        Play().Screenshot("debriefing-" + level).PressBack();
        EXPECT_TRUE(Play().Sees("combatAwards")) << "the back key waits for the chests";
        // Only the first level closes the chests with the back key; the second goes straight on to
        // collecting, so both ways are covered.
        if (level == "level1") {
            Require(
                "the chests", [] { return UIManager::IsPopupShow(EPopupType::OpenChestDebriefingPopup); }, 10);
            Play().PressBack().Wait(0.5f);
            EXPECT_FALSE(UIManager::IsPopupShow()) << "the back key puts the chests away";
        }
        // The rank may come with either win, so the results are gathered. The |= operator also
        // runs CollectRewards() for each level, where || would skip it once a rank was reached.
        hasRankedUp |= CollectRewards();
        // Goes to the profile and back, then waits three seconds to give the chests a chance to
        // open again, which they must not do.
        Play().Screenshot("debriefing-opened-" + level).Tap("rankButton").Tap("ProfileScreen/backButton").Wait(3);
        EXPECT_FALSE(UIManager::IsPopupShow()) << "the chests are opened once";
        Play().Tap("chooseButton");
    }
    EXPECT_TRUE(hasRankedUp);
    const int coins = Profile().Consumables().PlayerCoins().Coins();
    const unsigned rank = Profile().Level();

    LaunchToMenu();
    EXPECT_TRUE(Play().Reads(std::to_string(coins)));
    EXPECT_EQ(Profile().Level(), rank);
    Play().Tap("dailyBonusInactiveObject").Wait(0.3f).Screenshot("daily-inactive").Tap("DailyBonusPopup/button");
    OpenCampaign();
    // Two wins open the third level and no more.
    EXPECT_TRUE(Play().Screenshot("campaign-later").Sees("level3/playButton"));
    EXPECT_FALSE(Play().Sees("level4/playButton"));
}

TEST_F(MenuJourney, ALostServerInTheMiddleOfTheChestsLeavesTheWayOutOpen)
{
    LaunchToMenu();
    StartLevel();
    PickTeam();
    FightToResult();
    // The server has to vanish while the rewards are on show, so the test waits for the first
    // popup before cutting it off.
    Require("a reward popup", [] { return UIManager::IsPopupShow(); });
    sandbox.SetOffline(true);
    Play().Wait(40);
    sandbox.SetOffline(false);
    Play().Wait(20);

    // After the outage the player may still be at the debriefing or already back in the menu. Both
    // are accepted, as long as the menu is reached.
    if (UIManager::TopScreenType() == EScreenType::DebriefingScreen) {
        CollectRewards();
        Play().PressBack();
    }
    WaitFor(EScreenType::MainMenuScreen);
    // A notice may or may not be left over. The second tap is tried only if the first finds
    // nothing, and neither has to succeed.
    Play().TryTap("OneButtonPopup/button") || Play().TryTap("NoInternetPopup/button");
    OpenCampaign();
}

TEST_F(MenuJourney, OfflineTheBackKeyPassesTheNoticeToAskToQuit)
{
    LaunchToMenu();
    FakeNetwork::Install().isConnected = false;
    WaitFor(EPopupType::BadConnectionPopup);
    Play().Wait(1).PressBack().Wait(0.5f);
    EXPECT_TRUE(Play().Screenshot("offline-quit-question").Reads(Translate("PUP_EXIT_GAME")))
        << "the notice takes no input";
    // The second back press takes away the question only; the notice stays because the network is
    // still gone.
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TwoButtonsPopup));
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::BadConnectionPopup));
}

TEST_F(MenuJourney, LockedLevelsStartNothingAndTheBossPageShowsTheHeroChosenLast)
{
    LaunchToMenu();
    OpenCampaign();
    Play().Tap("level2/buttonZone").Wait(0.3f);
    EXPECT_TRUE(Play().Reads(Translate("PUP_LEVEL_LOCKED")));
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the back key closes the message first";
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DungeonSelectionScreen);
    Play().Tap("stage_2/buttonZone").Tap("stage_2/buttonZone").Wait(0.3f);
    EXPECT_TRUE(Play().Reads(Translate("PUP_DUNGEON_LOCKED")));

    // The dragon is still loading when the darkmaster is chosen.
    auto& screen = dynamic_cast<DungeonSelectionScreen&>(*UIManager::GetScreen(EScreenType::DungeonSelectionScreen));
    LibraryCharacterView& view = screen.characterInfoRoot.charView;
    Play().Tap("OneButtonPopup/button").Wait(0.3f);
    // Clicked directly, with no Play() step between the two calls, so that the second choice
    // overtakes the loading of the first.
    screen.levelItems.At(4).tipButton.click();
    view.btnLegendaryView.click();
    Play().Wait(1).Screenshot("boss-darkmaster");
    // A dragon that finished loading late and was still added would make this two.
    EXPECT_EQ(view.ModelRoot().Children().size(), 1u);
    EXPECT_TRUE(Play().Reads(Translate("BOSS_01_DARKMASTER_02_NAME_INFO")));

    Play().Tap("btnNormalView").Wait(1).Screenshot("boss-dragon").PressBack();
    // Leaving the page must also clear the model, or it would still be there under the next boss.
    EXPECT_TRUE(view.ModelRoot().Children().empty());
    Play().PressBack();
    WaitFor(EScreenType::GameModeSelectionScreen);
}

TEST_F(MenuJourney, NameAndAvatarChangeOnlyWhenTheServerConfirms)
{
    LaunchToMenu();
    Play().Tap("profilePanel/button").Wait(0.3f).Screenshot("profile");
    Play().Tap("rankButton").Wait(0.3f).Screenshot("rank-rewards").PressBack().Tap("editButton");
    const std::string firstName = Profile().DisplayName();

    // The name request gets no answer, so the client has to report the failure and keep the old
    // name.
    sandbox.Faults().IgnoreNextRequest(EMessageType::SetName);
    Play().Type("nicknameInputField", "Unheard");
    WaitFor(EPopupType::OneButtonPopup);
    EXPECT_TRUE(Play().Reads(Translate("PUP_PROFILE_NOT_SAVED_TEXT")));
    Play().Tap("OneButtonPopup/button");
    EXPECT_EQ(Profile().DisplayName(), firstName);

    // The refresh arrives first, and must not be taken for the answer.
    ServiceManager::NewSession([] { ServiceManager::RefreshPlayer(); });
    // The tags must come back letter by letter as part of the name, not act as formatting.
    Play().Type("nicknameInputField", "  <b>Ada</b> ");
    // The name has to be settled before the avatar is sent, so that the two changes do not
    // overlap.
    WaitUntilIdle();
    Play().Tap("avatar5");
    WaitUntilIdle();
    Play().Wait(0.3f).Screenshot("profile-edit").Tap("editProfilePanel/closeButton");

    LaunchToMenu();
    EXPECT_TRUE(Play().Reads("<b>Ada</b>"));
    EXPECT_EQ(Profile().Icon(), 5);
}

TEST_F(MenuJourney, SettingsOutlastARestartAndRatingsLeadToTheRightPage)
{
    std::vector<std::string> opened;
    // Set before the launch, and used to record the addresses the client asks to open. The list
    // belongs to the test and outlives both launches.
    options.preparePlatform = [&](Platform& platform) {
        platform.SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    };
    LaunchToMenu();
    Play().Tap("whatsNewButton").Wait(0.3f).Screenshot("whats-new").Tap("okBtn");
    Play().Tap("settingsButton").Tap("rejectInvitationToggle").Tap("musicVolumeIndicator/volumeBtn");
    Play().Wait(0.3f).Screenshot("settings");
    // Three and four stars lie on either side of the border: three leads to the feedback form,
    // four to the app's own page. Without a star the OK button cannot be tapped.
    for (const std::string star : {"star3", "star4"}) {
        Play().Tap("rateUsBtn").Wait(0.3f);
        EXPECT_FALSE(Play().TryTap("okBtn"));
        Play().Tap(star).Screenshot("rate-us").Tap("okBtn");
    }
    EXPECT_EQ(opened, (std::vector{GameManager::Instance()->UrlFeedbackForm(), GameManager::Instance()->UrlApp()}));

    LaunchToMenu();
    EXPECT_TRUE(GameData::Instance()->RejectInvitation());
    EXPECT_EQ(GameData::Instance()->MusicVolume(), 0);
    // The first back press closes the settings, the second asks whether to quit, and firstButton
    // agrees.
    Play().Tap("settingsButton").PressBack().PressBack().Tap("firstButton");
    EXPECT_TRUE(Platform::Current().IsQuitting());
}

TEST_F(MenuJourney, TheChosenLanguageAppliesAtOnceAndOutlastsARestart)
{
    LaunchToMenu();
    const std::string firstTitle = Translate("PUP_SETTINGS_TITLE");
    const bool isUkrainian = GameData::Instance()->Language() == ELanguage::Ukr;
    Play().Tap("settingsButton").Tap("mainLangButton").Wait(0.5f).Screenshot("settings-languages");
    // Picks a language other than the current one, since the title would not change otherwise.
    Play().Tap(isUkrainian ? "language_ru" : "language_uk").Wait(0.3f);
    const std::string title = Translate("PUP_SETTINGS_TITLE");
    EXPECT_NE(title, firstTitle);
    EXPECT_TRUE(Play().Reads(title));

    LaunchToMenu();
    EXPECT_TRUE(Play().Tap("settingsButton").Wait(0.3f).Reads(title));
}

TEST_F(MenuJourney, TheDailyBonusComesBackAtMidnightWithoutAnError)
{
    using namespace std::chrono_literals;
    LaunchToMenu();
    // Playing a level uses up the daily bonus, which the countdown below depends on.
    StartLevel();
    PickTeam();
    FightToResult();
    CollectRewards();
    Quit();

    const auto now = options.engine.calendarStart.value();
    // The next midnight less half a minute: a start at 14:00 gives 23:59:30 of the same day.
    const auto evening = std::chrono::ceil<std::chrono::days>(now) - 30s;
    // The server's clock and the client's calendar must move together. From 14:00 that is 35970
    // seconds for both.
    sandbox.Advance(std::chrono::duration<double>(evening - now).count());
    options.engine.calendarStart = evening;
    LaunchToMenu();
    Play().Tap("dailyBonusInactiveObject");
    WaitFor(EPopupType::DailyBonusInactivePopup);
    // Less than a minute is left; the seconds are left out because they keep running.
    EXPECT_TRUE(Play().Reads("00:00:"));

    // Midnight is at most 30 seconds away, so 35 leaves a little room.
    Require(
        "the next bonus", [this] { return Play().Sees("dailyBonusActiveObject"); }, 35);
    Play().Wait(1);
    // The countdown popup must have closed by itself, with no error in its place.
    EXPECT_FALSE(UIManager::IsPopupShow());
}

TEST_F(MenuJourney, WithTheCameraRefusedTheArSwitchStaysOffAndTheCampaignOpens)
{
    options.platform.camera = "denied";
    LaunchToMenu();
    // The refusal brings up a message; once it is dismissed, the setting must read as off.
    Play().Tap("settingsButton").Tap("isArToggle").Tap("OneButtonPopup/button").Wait(2);
    WaitUntilIdle();
    EXPECT_FALSE(GameData::Instance()->IsArMode());

    // No level has been played here, so the bonus is still active and its button leads to the
    // campaign.
    Play().Tap("SettingsPopup/exitButton").Tap("dailyBonusActiveObject").Tap("DailyBonusPopup/button");
    WaitFor(EScreenType::DungeonSelectionScreen);
}

} // namespace
} // namespace Skarn
