/*
 * Checks how the game manager enters and leaves its modes. The fixture launches to the main menu
 * and then replaces the seams with functions that write what they were asked into one list of
 * calls, so the tests can compare both the calls and their order. Seams that take callbacks either
 * answer at once or keep the callback for the test to call later, which lets a test play a refusal
 * or a late failure.
 */
#include "tests/app/GameTest.h"

#include "core/helpers/Format.h"

namespace Skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Starts at the main menu and notes what the GameManager asks of the other layers.
class GameModes : public GameTest {
protected:
    void SetUp() override
    {
        Launch();
        UIManager::HideAllPopups();
        StepFrames(); // The start goes on once its popups are closed.
        // The seams are replaced only after the launch, so the list holds nothing from the start
        // itself.
        seams.isServerReady = [] { return true; };
        seams.setMainMenuButtonsInteractable = [this](bool isOn) { calls.push_back(Format("buttons {0}", isOn)); };
        seams.setupMode = [this](EGameMode mode, auto, auto onError, const GameModeData& data) {
            calls.push_back(Format("setup {0}", mode));
            modeData = data;
            // Kept so that a test can let the setup fail after the mode has been entered.
            fail = onError;
        };
    }

    // Empties the list as well, so the next comparison sees only newer calls.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    GameModeData modeData;
    GameSeams::Action fail;
};

TEST_F(GameModes, TheModeIsAnnouncedBeforeItIsStoredAndUnknowOnlyFreesTheButtons)
{
    // Reads the stored mode during the announcement; "Unknow to Single" shows that the old one is
    // still in place then.
    game->OnGameModeChanged.Add(
        game, [this](EGameMode mode) { calls.push_back(Format("{0} to {1}", game->CurrentGameMode(), mode)); });
    game->SelectGameMode(EGameMode::Single);
    game->SelectGameMode(EGameMode::Unknow);
    EXPECT_THAT(calls, ElementsAre("Unknow to Single", "buttons True"));
    EXPECT_EQ(game->CurrentGameMode(), EGameMode::Single);
}

TEST_F(GameModes, WithoutTheServerItsModesEndInAMessage)
{
    seams.isServerReady = [] { return false; };
    for (const EGameMode mode : {EGameMode::Training, EGameMode::Scan, EGameMode::Library, EGameMode::Single}) {
        // Without this the message of the mode before could pass for a new one.
        UIManager::HideAllPopups();
        mode == EGameMode::Single ? game->StartDungeomMode(0, 0) : game->SelectGameMode(mode);
        EXPECT_EQ(Message(), "PUP_SERVER_INTERNAL_ERROR");
        EXPECT_EQ(game->CurrentGameMode(), EGameMode::Unknow);
    }
    // Four modes are tried but the buttons are freed only three times.
    EXPECT_THAT(calls, ElementsAre("buttons True", "buttons True", "buttons True"));
}

TEST_F(GameModes, ADungeonGetsItsIndexesOnlyWhenBothAreValid)
{
    game->StartDungeomMode(-1, 2);
    // One bad index drops both, although 2 is a valid stage.
    EXPECT_TRUE(modeData.empty());
    game->StartDungeomMode(1, 2);
    EXPECT_EQ(std::any_cast<int>(modeData.at("dungeon")), 1);
    EXPECT_EQ(std::any_cast<int>(modeData.at("stage")), 2);
    fail();
    EXPECT_EQ(game->CurrentGameMode(), EGameMode::Unknow);
}

TEST_F(GameModes, TrainingIsSetUpHereAndUndoneWhenItsMatchFails)
{
    seams.initializeTargets = [this](bool isAr) { calls.push_back(Format("targets {0}", isAr)); };
    seams.initializeBattle = [this](EGameMode mode) { calls.push_back(Format("battle {0}", mode)); };
    seams.switchCamera = [this](bool isAr) { calls.push_back(Format("camera {0}", isAr)); };
    seams.deinitBattle = [this] { calls.push_back("deinit"); };
    game->SelectGameMode(EGameMode::Training);
    // There is no "setup Training" here, since this mode does not go through the setupMode seam.
    // The closing "deinit" takes back the battle that was set up before.
    EXPECT_THAT(TakeCalls(), ElementsAre("targets False", "battle Training", "camera False", "buttons True", "deinit"));
    EXPECT_EQ(Message(), "PUP_SERVER_INTERNAL_ERROR");

    game->SetupBattleMode(EGameMode::Preview);
    EXPECT_THAT(TakeCalls(), ElementsAre("targets True", "battle Preview", "camera True"));
}

TEST_F(GameModes, ARefusedCameraOrAFailedTrackerGivesTheMenuBack)
{
    // The first round refuses the permission. The second grants it, but the tracker does not
    // start, as this test gives it no seam of its own. Both have to end in the same message and
    // the same state.
    for (const bool isGranted : {false, true}) {
        seams.checkCameraPermission = [isGranted](auto answer) { answer(isGranted); };
        game->SelectGameMode(EGameMode::Preview);
        EXPECT_EQ(Message(), "PUP_NO_CAMERA_PERMISSION");
        MessagePopup().button.click();
        StepFrames(2);

        EXPECT_THAT(TakeCalls(), ElementsAre("buttons True"));
        EXPECT_EQ(game->CurrentGameMode(), EGameMode::Unknow);
        EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    }
}

TEST_F(GameModes, TheCameraModesGoOnAtTheEndOfTheFrameOnceTheTrackerRuns)
{
    seams.checkCameraPermission = [](auto answer) { answer(true); };
    seams.initArEngine = [this](auto onInitialized, auto) {
        // Set only once the tracker has started, so the scan mode below finds it already running.
        seams.isArInitialized = [] { return true; };
        onInitialized();
    };
    game->PrepareCameraBeforeDuel();
    MessagePopup().button.click();
    EXPECT_TRUE(UIManager::IsWaitingScreenShow());
    StepFrames(2);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::FriendsListScreen);
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());

    game->SelectGameMode(EGameMode::Scan);
    // Still empty right after the call; the setup follows with the next frame.
    EXPECT_THAT(calls, IsEmpty());
    StepFrames();
    EXPECT_THAT(calls, ElementsAre("setup Scan"));
}

TEST_F(GameModes, OnlyASuccessfulFetchChangesTheDailyRewardAndTheStarterPackShowsOnce)
{
    game->DailyRewardDataChanged.Add(game, [this](const DailyRewardData&) { calls.push_back("changed"); });
    // The failed answer carries Available = false, so the value would change if it were stored by
    // mistake.
    for (const bool success : {true, false}) {
        seams.fetchDailyReward = [success](auto answer) { answer(success, {.Available = success}); };
        game->TryToFetchDailyReward();
    }
    EXPECT_THAT(calls, ElementsAre("changed"));
    EXPECT_TRUE(game->DailyRewardData().Available);

    game->SetHasStarterPack(true);
    // The first check uses the pack up, so the second one shows nothing.
    for (const bool isExpected : {true, false}) {
        game->CheckStarterPackReward();
        EXPECT_EQ(UIManager::IsPopupShow(EPopupType::StarterKitPopup), isExpected);
        UIManager::HideAllPopups();
    }
}

} // namespace
} // namespace Skarn
