/*
 * Works the debug panel through its own buttons and fields, in the menu, in a battle and with a
 * camera, and checks the effects on the client and on the sandbox's account. The fixture turns the
 * debug option on before the launch, opens the panel by its handle and folds it away while a
 * battle is being started. Entries are pressed by tapping their category first and then the button
 * named after the entry. The list of entries comes from the same description that is given the
 * current options, so a new entry is pressed without a change here.
 */
#include "app/debug/DebugEntries.h"
#include "app/debug/DebugOptions.h"
#include "app/debug/TestScale2.h"
#include "ar/session/ArManager.h"
#include "battle/BlessingPanels.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/helpers/ApplicationHelpers.h"
#include "data/tables/ContentTables.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "platform/storage/Files.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "tests/support/journey/CameraJourney.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

struct Debugging : BattleJourney {
    void OpenPanel()
    {
        options.platform.isDebug = true;
        LaunchToMenu();
        Play().Tap("DebugPanel/handle");
    }

    void Press(const std::string& category, const std::string& entry)
    {
        Play().Tap(category).Tap(entry + "/button").Wait(0.2f);
    }

    void StartBattle()
    {
        // The handle both opens and closes the panel. It is open when this is called, is closed
        // for the fight and is open again at the end, as Press needs it.
        Play().Tap("DebugPanel/handle");
        StartLevel();
        PickTeam();
        FightUntilRound();
        Play().Tap("DebugPanel/handle");
    }

    void PressEverything()
    {
        // The fields are filled in first, so that the entries pressed below find a fighter and a
        // booster chosen.
        Play().Tap("Battle.Choose.").Type("FighterId/field", "mage_01").Type("BoosterId/field", "boost_01");
        Play().Screenshot("debug-panel");
        for (const DebugCategory& category : DescribeDebugOptions(DebugOptions::Current())) {
            Play().Tap(category.name);
            for (const DebugEntry& entry : category.entries) {
                // Entries without an action have nothing to press. The others carry a toggle or a
                // button, depending on whether they have a state to show.
                if (entry.run)
                    Play().Tap(entry.name + (entry.isOn ? "/toggle" : "/button")).Wait(0.1f);
            }
        }
        Play().Wait(2);
    }

    // Hands out a copy, so a test has to ask again after each request to see what the server holds
    // by then.
    Account OwnAccount() { return sandbox.Accounts().Get(UserId()); }
};

TEST_F(Debugging, ThePanelIsOfferedOnlyOnRequest)
{
    LaunchToMenu();
    EXPECT_FALSE(Play().Sees("DebugPanel/handle"));
}

TEST_F(Debugging, TheTabLiesBesideEveryControlAndOverNone)
{
    options.platform.isDebug = true;
    LaunchToMenu();
    const auto expectClear = [this](const std::string& where) {
        Play().Wait(0.5f).Screenshot("debug-tab-" + where);
        EXPECT_TRUE(Play().Sees("DebugPanel/handle")) << where;
        // The world's touch pad lies under the whole interface.
        EXPECT_THAT(Play().ControlsUnder("DebugPanel/handle"), testing::Each(testing::Eq("world"))) << where;
    };
    expectClear("menu");
    Play().Tap("libraryButton");
    WaitFor(EScreenType::LibraryScreen);
    expectClear("collection");
    Play().Tap("chev_01").Wait(1);
    expectClear("hero");
    Play().PressBack().PressBack();
    Play().Tap("playButton").Tap("campaignModeBtn");
    WaitFor(EScreenType::DungeonSelectionScreen);
    expectClear("dungeons");
    Play().PressBack().PressBack();
    WaitFor(EScreenType::MainMenuScreen);

    // The preview would otherwise need a camera and AR. The switch allows it without AR, and the
    // two replaced checks answer yes at once.
    GameObject::Create("Switches").AddComponent<GameSettings>(DeveloperSwitches{.isPreviewWithoutAr = true});
    Client().Seams().checkCameraPermission = [](const auto& answer) { answer(true); };
    Client().Seams().isArInitialized = [] { return true; };
    GameManager::Instance()->SelectGameMode(EGameMode::Preview);
    Play().Tap("selectCharButton").Tap("SelectCharacterPopup/chev_04").Tap("selectButton");
    Require("the hero's tip", [] { return UIManager::Instance()->IsTutorialPreviewShow(); });
    expectClear("preview-tip");
}

TEST_F(Debugging, EveryEntryCanBePressedInTheMenu)
{
    OpenPanel();
    // No override file has been written in this test, so the entry has to say so instead of
    // starting a new login.
    Press("Server.Credits", "RemoveCreditsOverride");
    EXPECT_TRUE(Play().Reads("Nothing to remove"));
    PressEverything();
    EXPECT_THAT(OwnAccount().GrantedCards, testing::IsEmpty());
}

TEST_F(Debugging, EveryEntryCanBePressedInABattleAndOnlyTheSignedCardIsGranted)
{
    OpenPanel();
    StartBattle();
    // Noted at the moment of the message, because by the time PressEverything returns the battle
    // is over in any case.
    bool lasted = false;
    const Subscription watching = Log::OnMessage().Subscribe([&](Log::ELevel, const std::string& message) {
        // The last entry that logs; those of "Game Mode", after it, end the battle.
        if (message == "Nothing to apply")
            lasted = BattleManager::IsReady();
    });
    PressEverything();
    EXPECT_TRUE(lasted);
    EXPECT_THAT(OwnAccount().GrantedCards, testing::ElementsAre(DebugOptions::Current().CardId));
}

TEST_F(Debugging, TheGearRequestsAreServedWithTheUsualChecks)
{
    OpenPanel();
    sandbox.Grant("weapon_01_common", 3);
    // Three pieces are not enough to bind: the count stays at 0 until the account also holds
    // beast_02, and then the same press raises it to 1.
    Press("Gear", "BindGear");
    EXPECT_EQ(OwnAccount().UsedGear("weapon_01_common"), 0);

    sandbox.Grant("beast_02");
    Press("Gear", "BindGear");
    EXPECT_EQ(OwnAccount().UsedGear("weapon_01_common"), 1);
    Press("Gear", "UnbindGear");
    EXPECT_EQ(OwnAccount().UsedGear("weapon_01_common"), 0);

    const int pieces = OwnAccount().Gear.at("weapon_01_common");
    Press("Gear", "ReforgeGear");
    // The index operator works on the copy and gives 0 if the last piece is gone, where at() would
    // throw. With 3 pieces before, 0 are expected now.
    EXPECT_EQ(OwnAccount().Gear["weapon_01_common"], pieces - 3);
    ExpectClientAgreesWithServer();
}

TEST_F(Debugging, RanksCountUpInEitherOrderAndAnOverrideIsRemoved)
{
    OpenPanel();
    const auto& menu = dynamic_cast<MainMenuScreen&>(*UIManager::Instance()->TopScreen());
    // The ranks are typed in falling order, yet the count starts at the lower one: the icon shows
    // 3 first and reaches 5 later.
    Play().Tap("UI.Rank").Type("FromRank/field", "5").Type("ToRank/field", "3").Tap("TestRank/button");
    EXPECT_EQ(menu.rankUI.rankIcon.rankText.Text(), "3");
    EXPECT_TRUE(Play().WaitUntil([&] { return menu.rankUI.rankIcon.rankText.Text() == "5"; }, 30));
    Play().Type("ToRank/field", "1e9").Type("FromRank/field", "many").Screenshot("debug-ranks");
    // 1e9 is brought down to 21, while a text that is no number leaves the earlier 5 in place.
    EXPECT_EQ(DebugOptions::Current().ToRank, 21);
    EXPECT_EQ(DebugOptions::Current().FromRank, 5);

    int logins = 0;
    const Subscription counting = ServerManager::onLogin.Subscribe([&](UserProfileObject&) { ++logins; });
    // Unlike in the menu test, there is a file to remove here, and its removal has to be followed
    // by exactly one login.
    Files::Replace(ServerManager::CredsOverridesFile(), "{}");
    Press("Server.Credits", "RemoveCreditsOverride");
    Require("the next login", [&] { return logins == 1; });
    EXPECT_FALSE(std::filesystem::exists(ServerManager::CredsOverridesFile()));
}

TEST_F(Debugging, TheBlessingGameCanBeTriedAgainAndAgainWithoutABattle)
{
    LaunchToMenu();
    BlessingScale_2_Panel& panel = *BlessingPanel<BlessingScale_2_Panel>();
    auto& trial = GameObject::Create("Trial").AddComponent<TestScale2>(
        *sandbox.Context().Tables.FightersBlessing().Find("chev_01"), panel);
    for (int game = 0; game < 2; ++game) {
        // Cleared in each game, so that the pattern below, which "12.34" would fit, can only match
        // a text written by this tap.
        trial.engDelta.SetText({});
        Require("the arrow", [&] { return panel.TakesTap(); });
        Play().Tap("tapButton");
        EXPECT_THAT(trial.engDelta.Text(), testing::MatchesRegex("[0-9]+\\.[0-9]{2}"));
        trial.ResartScale();
    }
}

TEST_F(Debugging, TheLastRecordedRoundIsReplayedFromThePanelInPlaceOfTheBattle)
{
    OpenPanel();
    StartBattle();
    // The replay reads its round from this file. The round has to be written while the battle
    // still exists, as the next press ends it.
    Files::Replace(ApplicationHelpers::WritableFolder() / "round.json", ToJsonText(*CurrentBattle().LastBattleRound()));
    // With the server out of reach, the replay has to manage with the file alone.
    sandbox.SetOffline(true);

    Press("Game Mode", "LaunchReplayMode");
    EXPECT_FALSE(BattleManager::IsReady());
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::DebugReplay);
    Play().Tap("DebugPanel/handle");
    Require("the replayed fighters", [] { return FightersOnTable().size() == 2; });
    Play().Wait(2).Screenshot("debug-replay");
    LeaveBattle();
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
}

using DebuggingWithCamera = CameraJourney;

TEST_F(DebuggingWithCamera, TrainingIsLaunchedFromTheMenuAndOverItself)
{
    options.platform.isDebug = true;
    LaunchToMenu();
    Require("the tracker", ArManager::IsRunning);
    Play().Tap("DebugPanel/handle").Tap("Game Mode");
    // The second launch happens while the training of the first is still running and has to
    // replace it.
    for (int launch = 0; launch < 2; ++launch) {
        Play().Tap("LaunchTrainingMode/button").Wait(3);
        EXPECT_TRUE(BattleManager::IsReady());
        EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Training);
    }
    Play().Tap("LaunchSingleMode/button").Wait(3).Screenshot("debug-single");
    EXPECT_FALSE(BattleManager::IsReady());
}

} // namespace
} // namespace Skarn
