/*
 * Plays whole duels between the client in this process and a rival client in a process of its own,
 * both served by one sandbox. Orders go to the rival's standard input as lines; it reports "frame"
 * after a step and "done" with a result after an order. KeepInStep answers the frames, so the two
 * clients advance together, and stores the result that Outcome later takes. There is room for one
 * result only, so the result of an order must be taken before the next order that gives one. The
 * order "fight" is left open during the battle, and its result, "won" or "lost", is read at the
 * end.
 */
#include "core/GameManager.h"
#include "core/helpers/PlayerName.h"
#include "core/save/GameData.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/protocol/RoomTypes.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "tests/support/journey/CameraJourney.h"
#include "ui/UIManager.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>

using namespace std::chrono_literals;

namespace Skarn {
namespace {

/// Two clients and the sandbox. The rival is a process of its own; see support/rival/RivalMain.cpp.
struct DuelJourney : CameraJourney {
    /// Starts both clients and opens the friends list. The rival always plays on the stand.
    void Meet(bool hasCamera = false)
    {
        if (!hasCamera)
            options.platform.camera = "none";
        // Standard output carries the protocol, so only the error channel is passed on to the
        // test's own output.
        rival.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        rival.start(Program("rival-client"), {QString::fromStdString(sandbox.Url()), RivalFolder()});
        rival.waitForStarted(-1);
        // From here on KeepInStep waits for the rival's frames, so the launch below already runs
        // in step with it.
        isRivalThere = true;
        LaunchToMenu();
        // The first result comes without an order: it is the rival's user id, which the friends
        // list and the buttons named after it need.
        rivalId = Outcome();
        for (const char* button : {"MainMenuScreen/playButton", "duelModeBtn"})
            Play().Tap(button);
        WaitFor(EScreenType::FriendsListScreen);
    }

    void TearDown() override { KillRival(); }

    static QString Program(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }
    QString RivalFolder() const { return temporaryFolder.filePath("rival"); }

    void KillRival()
    {
        // Cleared before the kill. Left set, it would make the next KeepInStep throw over the
        // stopped process. A second call, as from TearDown after a test that killed the rival
        // itself, does no harm.
        isRivalThere = false;
        rival.kill();
        rival.waitForFinished(-1);
    }

    void KeepInStep() override
    {
        // The patience counts for one frame, not for the whole test, since each call starts it
        // anew.
        const QDeadlineTimer patience(5min);
        while (isRivalThere) {
            // Work that depends on this process's event loop has to go on during the wait, or the
            // rival could wait for an answer that never comes.
            QCoreApplication::processEvents();
            if (rival.state() != QProcess::Running || patience.hasExpired())
                throw std::runtime_error("The rival has stopped");
            if (!rival.canReadLine()) {
                // Waits a millisecond at most, so the state of the process and the patience are
                // looked at again soon.
                rival.waitForReadyRead(1);
                continue;
            }
            // The last byte is the line break; "done won" is left and gives the outcome "won".
            // Lines of another kind are passed over.
            const std::string line = rival.readLine().chopped(1).toStdString();
            if (line == "frame")
                return Order("step");
            if (line.starts_with("done "))
                outcome = line.substr(std::strlen("done "));
        }
    }

    void Order(const std::string& order)
    {
        rival.write(QByteArray::fromStdString(order + '\n'));
        // Written out at once, because the rival stands still until it has its "step".
        rival.waitForBytesWritten(-1);
    }

    std::string Outcome()
    {
        // The frames that pass during this wait call KeepInStep, which fills in the outcome.
        Require(
            "the rival", [this] { return outcome.has_value(); }, 120);
        // Emptied as it is taken, so the next call waits for a new result instead of returning
        // this one again.
        return *std::exchange(outcome, {});
    }

    std::string RivalDoes(const std::string& order)
    {
        Order(order);
        return Outcome();
    }

    void ChallengeRival()
    {
        LocalPlayerProfile::Instance()->AddFriendProfile(rivalId, "Rival", 3);
        Play().Tap(rivalId + "/duelBtn");
        WaitFor(EPopupType::TimerPopup);
    }

    /// A won round earns experience and coins even in a lost duel, so the rank bar has something to show.
    void FightUntilAWonRound()
    {
        ChallengeRival();
        RivalDoes("tap TimerPopup/leftButton");
        RivalDoes("team");
        PickTeam();
        // Only ordered, not awaited: the rival goes on fighting, and the caller takes the result
        // once this side has dropped out.
        Order("fight");
        FightUntil("a won round", [] { return CurrentBattle().MyWinsCount() > 0; });
    }

    /// The duel was booked as a loss, and the profile, the menu's rank bar and its coins show what the server holds.
    void ExpectShownAsBooked(int coinsBefore, const std::string& screenshot)
    {
        const Account account = sandbox.Accounts().Get(ServerManager::UserId());
        // Built from the server's progress with the client's own settings, so level and experience
        // are worked out by the same rules as those on the screen.
        PlayerRankObject booked;
        booked.SetSettings(ServerManager::Instance()->PlayerSetting());
        booked.SetObject(account.Progress);
        ASSERT_EQ(booked.DuelRank().Loss, 1);
        ASSERT_GT(account.Coins, coinsBefore);

        const UserProfileObject& profile = *ServerManager::Instance()->UserProfile();
        const auto& menu = dynamic_cast<MainMenuScreen&>(*UIManager::GetScreen(EScreenType::MainMenuScreen));
        // Counts from the start of the present level: with 130 in total, a level begun at 100 and
        // the next at 250, it reads "30/150".
        const std::string xp =
            fmt::format("{}/{}", booked.TotalXP() - booked.PrevXP(), booked.NextXP() - booked.PrevXP());
        // The new profile can arrive after the menu has opened, so the four values are awaited
        // together. The checks after this rely on their having arrived.
        Require("the rank and the coins that the server holds", [&] {
            return profile.Loss() == 1 && profile.TotalXP() == booked.TotalXP()
                && profile.Consumables().PlayerCoins().Coins() == account.Coins && menu.rankUI.statsText.Text() == xp;
        });
        EXPECT_EQ(menu.rankUI.rankIcon.rankText.Text(), std::to_string(booked.Level()));
        EXPECT_TRUE(Play().Screenshot(screenshot).Reads(std::to_string(account.Coins)));
    }

    void ExpectMessage(const std::string& term, float patienceSeconds = 20)
    {
        WaitFor(EPopupType::OneButtonPopup, patienceSeconds);
        // The term serves as translation key, as name of the picture and as note on failure. The
        // button is tapped afterwards, so the popup does not cover the next step.
        EXPECT_TRUE(Play().Screenshot(term).Reads(Translate(term))) << term;
        Play().Tap("OneButtonPopup/button");
    }

    QProcess rival;
    bool isRivalThere = false;
    std::optional<std::string> outcome;
    std::string rivalId;
};

TEST_F(DuelJourney, AnInviteLinkLeadsToTheSameResultOnBothSides)
{
    Meet();
    Play().Tap("playBtn").Tap("sendLinkBtn");
    // The player leaves the message open while the friend answers.
    WaitFor(EPopupType::OneButtonPopup);
    EXPECT_TRUE(Play().Reads(Translate("PUP_LINK_COPIED")));
    const QString link = QGuiApplication::clipboard()->text();
    // Runs the game itself with the rival's data folder and the link, as a tap on the link would.
    // It has to end with 0 and leave the link to the client already running there.
    EXPECT_EQ(QProcess::execute(Program("skarn"), {"--data-dir", RivalFolder(), link}), 0);

    RivalDoes(
        "read " + PlayerName::Shown(LocalPlayerProfile::Instance()->GetNickname(), UserId()) + " is now on your list");
    RivalDoes("tap TwoButtonsPopup/firstButton");
    WaitFor(EPopupType::TimerPopup);
    EXPECT_TRUE(LocalPlayerProfile::Instance()->GetFriendProfile(rivalId));
    Play().Screenshot("duel-invited").Tap("TimerPopup/leftButton");

    WaitFor(EScreenType::HeroSelectionScreen);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "a message of the menu stays over the choice of a team";
    PickTeam();
    Play().Wait(1).Screenshot("duel-waiting-for-team");
    RivalDoes("team");
    Order("fight");
    FightUntilRound();
    Play().Wait(2).Screenshot("duel-round");
    const bool hasWon = FightToResult();
    Play().Wait(3).Screenshot("duel-result");
    // This is the result of the "fight" ordered above, seen from the other side, so it must be the
    // opposite of ours.
    EXPECT_EQ(Outcome(), hasWon ? "lost" : "won");

    Play().Tap("duelRepeatButton").Wait(2).Screenshot("duel-rematch-asked");
    EXPECT_TRUE(Play().Reads(Translate("HUD_WAIT_ENEMY")));
    RivalDoes("tap duelRepeatButton");
    WaitFor(EScreenType::HeroSelectionScreen);
    RivalDoes("team");
    PickTeam();
    Order("fight");
    FightUntilRound();
    // The waiting text of the rematch must be gone once both have chosen their teams again.
    EXPECT_FALSE(Play().Reads(Translate("HUD_WAIT_ENEMY")));
}

TEST_F(DuelJourney, RefusedCancelledAndUnansweredChallengesLeaveBothFreeForTheNext)
{
    Meet();
    ChallengeRival();
    Play().Screenshot("duel-challenging");
    RivalDoes("tap TimerPopup/rightButton");
    ExpectMessage("PUP_INVITE_DECLINED_TEXT");

    // A challenge that is called off, here with the back key, comes down on the rival's phone.
    Play().Wait(3);
    ChallengeRival();
    RivalDoes("read challenges you");
    Play().PressBack();
    RivalDoes("read has called this duel off");
    RivalDoes("tap OneButtonPopup/button");

    // The rival accepts it just as it is called off, and must not be left waiting in the room.
    Play().Wait(3);
    ChallengeRival();
    RivalDoes("read challenges you");
    // Ordered without waiting, so that the acceptance and the cancelling tap below overlap.
    Order("tap TimerPopup/leftButton");
    Play().Tap("TimerPopup/centerButton");
    const QDateTime accepted = sandbox.Context().Clock.UtcNow();
    // Takes the result of the tap, or the next RivalDoes would return it before its own text has
    // been read.
    Outcome();
    RivalDoes("read has called this duel off");
    // Measured on the sandbox's clock: the rival has to hear of it in under five seconds, not
    // after a wait has run out.
    EXPECT_LT(accepted.secsTo(sandbox.Context().Clock.UtcNow()), 5);
    RivalDoes("tap OneButtonPopup/button");
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);

    // With this setting the client declines by itself, so the rival gets its answer while no popup
    // appears here.
    GameData::Instance()->SetRejectInvitation(true);
    for (const std::string& button :
        {std::string("MainMenuScreen/playButton"), std::string("duelModeBtn"), ServerManager::UserId() + "/duelBtn"})
        RivalDoes("tap " + button);
    RivalDoes("read has declined");
    EXPECT_FALSE(UIManager::IsPopupShow());

    KillRival();
    ChallengeRival();
    // Nobody is left to answer, so the message comes only when the wait runs out, which takes
    // longer than the usual 20 seconds.
    ExpectMessage("PUP_NORESPONSE_TEXT", 61);
    Play().Tap("exitBtn");
    WaitFor(EScreenType::GameModeSelectionScreen);
}

TEST_F(DuelJourney, ChallengesThatCrossMeetInOneDuel)
{
    Meet();
    ChallengeRival();
    RivalDoes("tap TimerPopup/rightButton"); // Now each knows the other.
    ExpectMessage("PUP_INVITE_DECLINED_TEXT");
    Play().Wait(3);
    RivalDoes("tap MainMenuScreen/playButton");
    RivalDoes("tap duelModeBtn");

    // Both tap in the same frame, before either has heard of the other's invitation.
    Order("tap " + ServerManager::UserId() + "/duelBtn");
    Play().Tap(rivalId + "/duelBtn");
    // Takes the result of the rival's tap and keeps it apart from that of "team" further down.
    Outcome();
    WaitFor(EScreenType::HeroSelectionScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Duel);
    PickTeam();
    RivalDoes("team");
    Order("fight");
    FightUntilRound(EEffort::None);

    LeaveBattle();
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(DuelJourney, ARivalWhoVanishesInMidBattleLoses)
{
    Meet();
    ChallengeRival();
    RivalDoes("tap TimerPopup/leftButton");
    RivalDoes("team");
    PickTeam();
    Order("fight");
    FightUntilRound(EEffort::None);

    KillRival();
    EXPECT_TRUE(FightToResult(EEffort::None));
    Play().Wait(3).Screenshot("duel-rival-gone").Tap("duelRepeatButton");
    ExpectMessage("PUP_OPPONENT_GONE");
    WaitFor(EScreenType::MainMenuScreen);
}

TEST_F(DuelJourney, APhoneKilledInMidDuelShowsWhatTheServerBookedAtItsNextLogin)
{
    Meet();
    FightUntilAWonRound();
    // Read before the client goes, while the duel is still unbooked, to have something to compare
    // the reward with.
    const int coinsBefore = sandbox.Accounts().Get(ServerManager::UserId()).Coins;

    Quit();
    LaunchToMenu();
    EXPECT_EQ(Outcome(), "won");
    ExpectShownAsBooked(coinsBefore, "duel-killed-next-login");
}

TEST_F(DuelJourney, APhoneThatLosesItsLinkInMidDuelShowsWhatTheServerBookedBackOnTheMenu)
{
    Meet();
    FightUntilAWonRound();
    // Copied beforehand, as the player is still needed by id when the link is gone.
    const std::string me = ServerManager::UserId();
    const int coinsBefore = sandbox.Accounts().Get(me).Coins;

    // The newest duel room is the last one. Only this side's player is cut off, so the rival stays
    // and wins.
    for (RoomPlayer* player : sandbox.Rooms().OfType(RoomTypes::DUO).back()->JoinedPlayers()) {
        if (player->UserId() == me)
            player->Disconnect("The link is cut");
    }
    EXPECT_EQ(Outcome(), "won");
    WaitFor(EPopupType::OneButtonPopup);
    Play().Tap("OneButtonPopup/button");
    WaitFor(EScreenType::MainMenuScreen);
    ExpectShownAsBooked(coinsBefore, "duel-cut-back-on-menu");
}

TEST_F(DuelJourney, APrintedCardFightsAHeroOnTheRivalsStand)
{
    Meet(true);
    ChallengeRival();
    RivalDoes("tap TimerPopup/leftButton");
    PickTeam({"mage_01"});
    RivalDoes("team");
    Order("fight");
    LayOnTable("front_mage_01");
    Watch("the first round", [] { return CurrentBattle().LastBattleRound() != nullptr; });
    Play().Wait(2).Screenshot("duel-ar");
    // This side chose mage_01 and laid its printed card, so chev_01 can only be the rival's
    // fighter, though the rival has no camera.
    EXPECT_EQ(FightersOnTable(), (Team{"chev_01", "mage_01"}));

    LeaveBattle();
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(DuelJourney, ARivalWhoVanishesBeforeChoosingATeamLeavesNobodyWaiting)
{
    Meet();
    ChallengeRival();
    RivalDoes("tap TimerPopup/leftButton");
    PickTeam();
    // The rival has accepted but was never told to choose a team, so this client is waiting for
    // one when the process dies.
    Play().Wait(1);

    KillRival();
    WaitFor(EScreenType::MainMenuScreen);
    ExpectMessage("PUP_OPPONENT_GONE");
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
}

} // namespace
} // namespace Skarn
