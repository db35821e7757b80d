/*
 * Plays whole battles through the real game screens against a sandbox server, from starting a mode
 * to the result or to an early departure. A test starts a level, a training, a preview or a
 * replay, picks fighters, lets the fight run until a condition holds, and then compares the
 * client's managers, the HUD and the sandbox's accounts or rooms with what is expected. The
 * managers are singletons that outlive a battle, so many tests finish by checking that the menu is
 * back and that they hold nothing of the battle.
 */
#include "tests/support/journey/BattleJourney.h"

#include "battle/PlayView.h"
#include "battle/modes/ReplayMode.h"
#include "battle/round/ActionIds.h"
#include "core/GameSettings.h"
#include "core/helpers/ApplicationHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "data/records/DungeonState.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/protocol/RoomTypes.h"
#include "platform/storage/Files.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "screens/hud/BattleHUD.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"
#include "tests/support/FakeNetwork.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The game is already in the menu when a test body begins. A test that has to change launch
// settings first cannot use this fixture and derives from BattleJourney directly.
struct Battles : BattleJourney {
    void SetUp() override { LaunchToMenu(); }

    /// Notes every round of the running session.
    void RecordRounds()
    {
        // The battle manager is there only while a battle is, so a level has to be started first.
        // Subscribing before the team is picked makes rounds[0] the first round of the battle.
        m_recording = BattleManager::Instance()->onNewRound.Subscribe(
            [this](const BattleRound& round) { rounds.push_back(round); });
    }

    // The wait comes first because the checks after it read the state at once. Open popups are
    // deliberately not checked: ExpectApologyAndMenu calls this with its popup still showing, and
    // tests that need a screen without popups check that themselves.
    void ExpectNothingLeftBehind()
    {
        WaitFor(EScreenType::MainMenuScreen);
        EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
        EXPECT_EQ(BattleController::CurrentBattle(), nullptr);
        EXPECT_EQ(BattleController::Instance()->GetCurrentRoundPlayer(), nullptr);
        EXPECT_FALSE(BattleManager::IsReady());
        EXPECT_THAT(FightersOnTable(), IsEmpty());
        EXPECT_FALSE(UIManager::IsWaitingScreenShow());
        EXPECT_FALSE(UIManager::IsPanelShow());
    }

    // Leaves the popup open, so the caller has to close it before it waits for another popup of
    // the same type.
    void ExpectApologyAndMenu()
    {
        WaitFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(ScriptLocalization::PUP_SERVER_INTERNAL_ERROR()));
        ExpectNothingLeftBehind();
    }

    // Casting to a reference throws std::bad_cast if another kind of HUD is showing, so a wrong
    // screen fails the test instead of giving a null pointer.
    static BattleHUD& Hud() { return dynamic_cast<BattleHUD&>(BattleController::Hud()); }

    // Holds copies in order of arrival, which stay usable after the battle has been left.
    std::vector<BattleRound> rounds;

private:
    // Declared after the list that its callback fills, so it is destroyed before that list.
    Subscription m_recording;
};

TEST_F(Battles, BlessingsAndASuperSkillWinALevel)
{
    UnlockLevel(0, 1);
    GameData::Instance()->DungeonStateData =
        std::make_shared<DungeonState>(DungeonState{{{"stage_1", {"stage_1", 0, 1, 5, true}}}});
    // Taken from the server's account before the fight; the end of the test compares the client's
    // own profile with it, so the reward must have reached the client too.
    const int coins = sandbox.Accounts().Get(UserId()).Coins;
    StartLevel(0, 1);
    RecordRounds();
    PickTeam();

    WaitFor(EPopupType::YourTeamPopup);
    Play().Screenshot("battle-1-choice");
    FightUntil("the blessing", [] { return UIManager::IsPanelShow(); });
    Play().Wait(1.2f).Screenshot("battle-2-blessing");
    FightUntil("the super skill", [] { return Hud().superSkillButton.Active(); });
    Play().Wait(0.5f).Screenshot("battle-3-offer");
    FightUntilRound();
    // The ids are expected in alphabetical order, not with the player's side first: chev_01
    // precedes summ_01 here, but follows beast_01 in the replay test.
    EXPECT_THAT(FightersOnTable(), ElementsAre("chev_01", "summ_01"));
    EXPECT_GT(BattleManager::Instance()->GetMyProfile()->BlessData.Gain, 1);
    for (int shot = 0; shot < 6; ++shot)
        Play().Wait(0.9f).Screenshot(Format("battle-4-round-{0}", shot));

    // Stops when the battle is decided but before the result screen, while the HUD's health bars
    // and round text can still be read.
    FightUntil("the result", [] { return CurrentBattle().CurrentBattleState() == Battle::EBattleState::EndBattle; });
    Play().Wait(1.5f).Screenshot("battle-5-won");
    EXPECT_EQ(Hud().enemySide.healthBar.Value(), 0);
    // The number on the HUD must equal the count of rounds received: after three recorded rounds
    // it reads the localized word, a space and 3.
    EXPECT_TRUE(Play().Reads(ScriptLocalization::HUD_INGAME_ROUND_TEXT() + " " + std::to_string(rounds.size())));
    EXPECT_TRUE(FightToResult());
    // The battle object is still there on the result screen although its fighters have left the
    // table; it goes only with the return to the menu.
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 2);
    EXPECT_THAT(FightersOnTable(), IsEmpty());

    // Looks at the player's own actions alone, so an enemy's super skill does not count. Either of
    // the two action ids is enough, in any one round.
    const auto usesSuperSkill = [this](const BattleRound& round) {
        return std::ranges::any_of(round.GetActions(UserId()), [](const BattleAction& action) {
            return action.ActionId == ActionIds::SuperSkill || action.ActionId == ActionIds::Activate;
        });
    };
    EXPECT_TRUE(std::ranges::any_of(rounds, usesSuperSkill));
    // Level 1 of stage 0 was the one played, so winning it must move the last opened level on to
    // 2.
    EXPECT_TRUE(GameData::Instance()->DungeonStateData->IsLastOpenedLevel(0, 2));
    EXPECT_GT(ServerManager::Instance()->UserProfile()->Consumables().PlayerCoins().Coins(), coins);
}

TEST_F(BattleJourney, TheFirstBattleAsksForAHeroOnlyAfterItsTutorial)
{
    // Has to be set before the launch, which is why this test does not use Battles, whose SetUp
    // would have launched the game already.
    skipsTutorials = false;
    LaunchToMenu();
    StartLevel();
    Play().Wait(1);
    UIManager::Instance()->TutorialHide();
    PickTeam();
    Play().Wait(2);
    // Fatal on purpose: without a tutorial to close, the back key below would act on the battle
    // itself.
    ASSERT_TRUE(UIManager::Instance()->IsTutorialShow());
    EXPECT_FALSE(UIManager::IsPopupShow());

    Play().PressBack();
    WaitFor(EPopupType::YourTeamPopup);
}

TEST_F(Battles, ALostLevelCanBeRepeatedWithAFreshTeam)
{
    UnlockLevel(1, 4);
    StartLevel(1, 4);
    PickTeam({"chev_01", "elf_01"});
    // With no effort from the player the fight is lost, and the false result is the expected one.
    EXPECT_FALSE(FightToResult(EEffort::None));
    EXPECT_EQ(CurrentBattle().MyLivingFightersCount(), 0);

    CollectRewards();
    Play().Tap("repeatButton");
    PickTeam({"elf_01"});
    FightUntilRound();
    // After one round exactly one side has a win, so the sum is 1 + 0 or 0 + 1. Wins carried over
    // from the lost battle would make it larger.
    EXPECT_EQ(CurrentBattle().MyWinsCount() + CurrentBattle().EnemyWinsCount(), 1);
    EXPECT_THAT(FightersOnTable(), Contains("elf_01"));
    // The repeated battle may bring any enemy, so only the number of fighters is fixed: the new
    // hero and one opponent.
    EXPECT_EQ(FightersOnTable().size(), 2u);
}

TEST_F(Battles, LeavingAtAnyMomentLeavesNothingBehind)
{
    // Each condition looks up the current battle or HUD anew when it is called, because every pass
    // of the loop plays a different battle.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"a hero's spawn", [] { return CurrentBattle().IsFighterSended(); }},
        {"the blessing", [] { return UIManager::IsPanelShow(); }},
        {"the super skill", [] { return Hud().superSkillButton.Active(); }},
        {"a round", [] { return CurrentBattle().LastBattleRound() != nullptr; }},
    };
    for (const auto& [moment, hasCome] : moments) {
        SCOPED_TRACE(moment);
        StartLevel();
        PickTeam();
        WaitFor(EPopupType::YourTeamPopup);
        FightUntil(moment, hasCome);
        // Back asks whether to leave and the first button confirms it. The wait gives the server
        // time to close the room, which is checked below.
        Play().PressBack().Tap("TwoButtonsPopup/firstButton").Wait(4);
        ExpectNothingLeftBehind();
        EXPECT_FALSE(UIManager::IsPopupShow());
        EXPECT_THAT(sandbox.Rooms().OfType(RoomTypes::SOLO), IsEmpty());
    }

    // After four abandoned battles a level must still be playable to its end, and the single win
    // must come from this battle alone.
    StartLevel();
    PickTeam();
    EXPECT_TRUE(FightToResult());
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 1);
}

TEST_F(Battles, AServerThatDiesEndsInAPopupAndTheMenu)
{
    StartLevel();
    PickTeam();
    FightUntilRound();
    sandbox.SetOffline(true);
    ExpectApologyAndMenu();
    Play().Screenshot("battle-server-gone");

    // The back key closes the apology as OK does, and only then asks to quit.
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow());
    // With the apology gone, the same key now asks about quitting, and a third press closes that
    // question without leaving the game.
    Play().PressBack().Wait(0.5f);
    EXPECT_TRUE(Play().Reads(ScriptLocalization::PUP_EXIT_GAME()));
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow());

    sandbox.SetOffline(false);
    // Gives the client time to get its connection back before the next level is started.
    Play().Wait(10);
    StartLevel();
    // This time the server goes away before a team is picked, so the apology must also come when
    // no round has been played.
    sandbox.SetOffline(true);
    ExpectApologyAndMenu();
}

TEST_F(Battles, ABattleThatTheLostNetworkSendsThePlayerAwayFromEndsThenAndSaysNothingLater)
{
    // The phone loses its network while the server still holds the room's connection open.
    FakeNetwork& network = FakeNetwork::Install();
    StartLevel();
    network.isConnected = false;
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
    EXPECT_EQ(BattleController::CurrentBattle(), nullptr);

    // Long enough for a timeout left over from the ended battle to show itself; neither the
    // missing network nor the silent server may raise a popup now.
    Play().Wait(40);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    EXPECT_FALSE(Play().Reads(ScriptLocalization::PUP_SERVER_TIMEOUT()));
    network.isConnected = true;
    Require("the login", ServerManager::IsReady);
    Play().Wait(5);
    ExpectNothingLeftBehind();
    EXPECT_FALSE(UIManager::IsPopupShow());
    // The server's room must be gone as well, though the client was without a network when it left
    // the battle.
    EXPECT_THAT(sandbox.Rooms().OfType(RoomTypes::SOLO), IsEmpty());

    StartLevel();
    PickTeam();
    FightUntilRound();
}

TEST_F(Battles, ALevelThatCannotStartEndsInAPopupAndTheMenu)
{
    // Three ways to fail: indices that name no level, a level started without unlocking it, and a
    // valid level whose room refuses the player.
    const std::function<void()> attempts[] = {
        [] { GameManager::Instance()->StartDungeomMode(-1, -1); },
        [] { GameManager::Instance()->StartDungeomMode(2, 3); },
        [this] {
            // Set inside the attempt so that the fault meets this join and not one made by an
            // attempt before it.
            sandbox.Faults().FailNext("joinRoom", EBackendErrorCode::RoomIsFull);
            GameManager::Instance()->StartDungeomMode(0, 0);
        },
    };
    for (const auto& attempt : attempts) {
        attempt();
        ExpectApologyAndMenu();
        // The popup must be closed here, or the next attempt would find the old one and pass
        // without an apology of its own.
        Play().Tap("OneButtonPopup/button").Wait(5);
    }
}

TEST_F(Battles, TrainingIsPlayedWithAnyHeroesOnBothSides)
{
    StartLevel();
    CurrentBattle().EndBattle();

    GameManager::Instance()->SelectGameMode(EGameMode::Training);
    WaitFor(EPopupType::SelectCharacterPopup);
    // Only the player's hero is chosen here. The choice for the other side is left to
    // FightUntilRound, after which mage_01 stands there.
    Play().Tap("chev_04").Screenshot("training-1-choice").Tap("selectButton");
    FightUntilRound();
    EXPECT_THAT(FightersOnTable(), ElementsAre("chev_04", "mage_01"));
    Play().Wait(3).Screenshot("training-2-round");
    // The result is not checked because either side may win. The line on wins below accepts 2:0,
    // 2:1 or the reverse.
    FightToResult();
    Play().Wait(2).Screenshot("training-3-result");
    EXPECT_EQ(std::max(CurrentBattle().MyWinsCount(), CurrentBattle().EnemyWinsCount()), 2);

    CollectRewards();
    Play().Tap("repeatButton");
    FightUntilRound();
    LeaveBattle();
    ExpectNothingLeftBehind();
}

TEST_F(Battles, InATrainingThePlayerWatchesBothSidesBlessedBeforeEachRound)
{
    // Declared before the subscription whose callback writes to it, so it outlives that
    // subscription.
    std::vector<std::pair<EServerFlags, std::string>> steps;
    StartLevel();
    CurrentBattle().EndBattle();
    GameManager::Instance()->SelectGameMode(EGameMode::Training);
    WaitFor(EPopupType::SelectCharacterPopup);
    // Subscribed before the hero is chosen, so that the first blessing events of the training are
    // not missed.
    const Subscription noting = BattleManager::Instance()->onBlessEvent.Subscribe(
        [&](const BlessEventData& event) { steps.emplace_back(event.Event, event.PlayerId); });
    Play().Tap("chev_04").Tap("selectButton");

    FightUntil("the training's blessing", [] { return UIManager::IsPanelShow(); });
    const auto* panel = BlessingPanel<BlessingScale_2_Panel>();
    ASSERT_NE(panel, nullptr);
    Play().Wait(1.5f).Screenshot("training-blessing");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(panel->TakesTap()) << "the server plays a training's blessings";
    // The panel is open while no round exists yet; the same check is repeated after the panel
    // closes, so that the blessings are shown to precede the round.
    EXPECT_EQ(CurrentBattle().LastBattleRound(), nullptr);
    for (const std::string board :
        {"blessingTimer", "blessingScale", "blessingDamageMeter/text", "blessingEnergyMeter/text"})
        EXPECT_TRUE(Play().Sees(board)) << board << " is on the board without a game";
    EXPECT_TRUE(Play().Reads(Translate("HUD_SCALE_TAP")));
    EXPECT_FALSE(Play().TryTap("tapButton")) << "nobody taps in a training";

    FightUntil("the blessing's result", [] { return !UIManager::IsPanelShow(); });
    Play().Screenshot("training-blessed");
    EXPECT_EQ(CurrentBattle().LastBattleRound(), nullptr) << "the round follows the blessings";
    const std::string me = UserId();
    using enum EServerFlags;
    // Only the presence of these events is checked, not their order, and further events are
    // allowed. The running flag is asked for on the player's side alone.
    EXPECT_THAT(steps,
        testing::IsSupersetOf({std::pair(FlagRDY, me), std::pair(FlagRUN, me), std::pair(FlagFIN, me),
            std::pair(FlagRDY, std::string("sparring_partner")), std::pair(FlagFIN, std::string("sparring_partner"))}));
    EXPECT_TRUE(Hud().mySide.scaleStatsBar.Active());
    EXPECT_TRUE(Hud().enemySide.scaleStatsBar.Active());
    FightUntilRound();
    LeaveBattle();
    ExpectNothingLeftBehind();
}

TEST_F(Battles, OnTheStandTheHintToPlaceAHeroStandsClearAboveTheChoice)
{
    // A fatal check inside this lambda ends only the lambda, and the test goes on with its next
    // step.
    const auto expectHintAbove = [this](const std::string& hint, const std::string& sheetTitle) {
        const QRectF hintPlace = Play().WhereIs(Translate(hint));
        const QRectF titlePlace = Play().WhereIs(Translate(sheetTitle));
        // A text that is not on the screen has an empty place. Without this check its bottom edge
        // of 0 could pass the comparison below by accident.
        ASSERT_FALSE(hintPlace.isEmpty()) << hint;
        ASSERT_FALSE(titlePlace.isEmpty()) << sheetTitle;
        // Screen coordinates grow downwards, so the hint is clear of the sheet when its bottom is
        // the smaller number: 300 over a title at 320 passes, 330 overlaps and fails.
        EXPECT_LT(hintPlace.bottom(), titlePlace.top()) << hint;
    };

    StartLevel();
    PickTeam();
    WaitFor(EPopupType::YourTeamPopup);
    Play().Screenshot("stand-dungeon-hint");
    expectHintAbove("HUD_PUT_CARD", "PUP_TEAM_WHO_FIGHTS");
    LeaveBattle();
    StartLevel();
    CurrentBattle().EndBattle();

    GameManager::Instance()->SelectGameMode(EGameMode::Training);
    WaitFor(EPopupType::SelectCharacterPopup);
    Play().Screenshot("stand-training-hint");
    expectHintAbove("HUD_PUT_TWO_CARD", "PUP_CHOOSE_HERO");
    Play().Tap("chev_04").Tap("selectButton");
    // Both sides are chosen in the same type of popup, so its presence alone does not tell whose
    // turn it is. The battle no longer asking for the player's fighter does.
    Require("the choice for the other side", [] {
        return UIManager::IsPopupShow(EPopupType::SelectCharacterPopup) && !CurrentBattle().IsMyFighterRequested();
    });
    expectHintAbove("HUD_PUT_TWO_CARD", "PUP_CHOOSE_HERO");
    FightUntilRound();
    EXPECT_FALSE(Play().Reads(Translate("HUD_PUT_TWO_CARD"))) << "the hint goes with the choice";
}

TEST_F(Battles, ThePreviewShowsAHeroOnTheStandWithoutAServer)
{
    GameObject::Create("Switches").AddComponent<GameSettings>(DeveloperSwitches{.isPreviewWithoutAr = true});
    // Answers the permission question at once with yes, so the preview does not wait for a
    // device's dialog.
    Client().Seams().checkCameraPermission = [](const auto& answer) { answer(true); };
    Client().Seams().isArInitialized = [] { return true; };
    // Cut off before the mode is chosen, so the whole preview has to work from local data.
    sandbox.SetOffline(true);

    GameManager::Instance()->SelectGameMode(EGameMode::Preview);
    Play().Wait(1).Screenshot("preview-1-empty");
    Play().Tap("selectCharButton").Tap("SelectCharacterPopup/chev_04").Tap("selectButton").Wait(2);
    EXPECT_THAT(FightersOnTable(), ElementsAre("chev_04"));
    Play().Tap("legendaryViewButton").Wait(3).Screenshot("preview-2-legendary");
    EXPECT_TRUE(PlayView::Targets().Targets().at(0)->character->Model()->IsLegendary());

    LeaveBattle();
    ExpectNothingLeftBehind();
}

TEST_F(Battles, ARecordedRoundIsReplayedWithoutAServer)
{
    StartLevel();
    RecordRounds();
    PickTeam();
    FightUntilRound();
    LeaveBattle();
    sandbox.SetOffline(true);

    const std::filesystem::path folder = ApplicationHelpers::WritableFolder();
    // The file is valid JSON but its round is not a list. The replay must give up and leave the
    // menu as it was.
    Files::Replace(folder / "a.json", R"({"round": "no list"})");
    ReplayManager::StartLastReplay();
    ExpectNothingLeftBehind();

    // This file is both written later and later by name than a.json, so it is the last replay by
    // either measure. The round comes from the recorded list; at() throws if none was recorded.
    Files::Replace(folder / "b.json", ToJsonText(rounds.at(0)));
    ReplayManager::StartLastReplay();
    FightUntilRound();
    EXPECT_THAT(FightersOnTable(), ElementsAre("beast_01", "chev_01"));
    Play().Wait(4).Screenshot("replay");
    FightUntil("the round's end", [] { return !CurrentBattle().LastBattleRound(); });
    // The product is 0 as soon as one bar is empty, for example 0 * 35, so the check holds
    // whichever side fell.
    EXPECT_EQ(Hud().mySide.healthBar.Value() * Hud().enemySide.healthBar.Value(), 0);
    LeaveBattle();
    ExpectNothingLeftBehind();
}

} // namespace
} // namespace Skarn
