/*
 * Repeats one action after another with the connection cut at a later message each time, and
 * checks that client and server agree afterwards and that nothing is paid, lost or counted twice.
 * Sweep chooses the message and runs the attempt, which has to pass its action through CutDuring;
 * that call arms the cut and notes whether it happened. The first attempt that finishes without a
 * cut ends the sweep, since the action has no further message to cut.
 */
#include "ar/scanning/Scanners.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "tests/support/journey/FaultJourney.h"

namespace Skarn {
namespace {

class CutConnection : public FaultJourney {
protected:
    /// Longer than the pause before the client asks again for an account that it failed to fetch.
    static constexpr float RetrySeconds = 13;

    // Set in the constructor, before any test launches the game; the scanning test replaces it
    // before its own launch.
    CutConnection() { options.platform.camera = "none"; }

    /// Plays `attempt` with the first message cut, then with the next, until one attempt gets through whole.
    void Sweep(const std::function<void(int cut)>& attempt, int firstCut = 1, int stride = 1)
    {
        // Any failure stops the sweep, so the trace names the first cut that broke something.
        // Starting at 2 with a stride of 4 tries messages 2, 6, 10 and so on.
        for (int cut = firstCut; !HasFailure(); cut += stride) {
            SCOPED_TRACE(fmt::format("cut at message {}", cut));
            attempt(cut);
            ReturnToMenu();
            ExpectClientAgreesWithServer();
            if (!m_wasCut) {
                // An action of three messages is cut at 1, 2 and 3 and gets through at 4, and 4 >
                // 1 passes. Getting through at the very first cut means that nothing was tested.
                EXPECT_GT(cut, firstCut) << "nothing was ever cut";
                return;
            }
        }
    }

    /// Tells whether the action had that many messages.
    bool CutDuring(int cut, const std::function<void()>& action)
    {
        sandbox.Faults().CutConnectionAt(cut);
        action();
        // Read before the cut is disarmed below, which would lose the answer. Disarming keeps a
        // cut that was not reached from hitting the messages of the return to the menu.
        m_wasCut = !sandbox.Faults().IsCutPending();
        sandbox.Faults().CutConnectionAt(0);
        return m_wasCut;
    }

    Account ServerAccount() { return sandbox.Accounts().Get(UserId()); }

private:
    bool m_wasCut = false;
    // An exception that the client catches and only logs still fails the test, and through
    // HasFailure ends the sweep.
    const Subscription m_onLog = Log::OnMessage().Subscribe([](Log::ELevel, const std::string& message) {
        EXPECT_FALSE(message.starts_with("Unhandled exception")) << message;
    });
};

TEST_F(CutConnection, ALoginCatchesUpByItself)
{
    Sweep([this](int cut) {
        Quit();
        std::filesystem::remove(options.platform.dataFolder / "CachingSystem.sqlite");
        CutDuring(cut, [this] { LaunchToMenu(); });
        // Waits outside CutDuring, so the client's own retry runs over a whole connection.
        Play().Wait(RetrySeconds);
    });
}

TEST_F(CutConnection, ALevelUpIsPaidForOnceOrNotAtAll)
{
    LaunchToMenu();
    sandbox.Grant("coins", 100000);
    Sweep([this](int cut) {
        // Undoes what the attempt before may have done, so each one starts at level 1 with enough
        // fragments. Refresh then brings the edited account to the client before the coins are
        // noted.
        sandbox.Accounts().Edit(UserId(), [](Account& account) {
            account.Heroes.at("chev_01").Level = 1;
            std::ranges::fill(account.Fragments, 500);
        });
        Refresh();
        const int coins = ServerAccount().Coins;
        Play().Tap("libraryButton").Tap("chev_01").Wait(1);
        const bool wasCut = CutDuring(cut, [this] { Play().Tap("levelUpButton").Wait(3); });

        const int level = ServerAccount().Heroes.at("chev_01").Level;
        // Level 2 is right with or without a cut, since the request may arrive and only its answer
        // be lost. Level 1 is allowed only after a cut.
        EXPECT_TRUE(level == 2 || (wasCut && level == 1)) << level;
        // Both sides must agree: coins went down exactly when the level went up.
        EXPECT_EQ(ServerAccount().Coins < coins, level == 2);
    });
}

TEST_F(CutConnection, AReforgeLeavesThePiecesInTheForgeOnlyIfTheyAreStillOwned)
{
    LaunchToMenu();
    sandbox.Grant("coins", 100000);
    Sweep([this](int cut) {
        sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Gear["weapon_02_rare"] = 3; });
        Refresh();
        Play().Tap("libraryButton").Tap("equipmentButton").Tap("forgeButton");
        Play().Tap("gearSlot1/button").Tap("weapon_02_rare/button");
        const bool wasCut = CutDuring(cut, [this] { Play().Tap("reforgeButton").Wait(4); });

        const bool isSpent = ServerAccount().Gear["weapon_02_rare"] == 0;
        EXPECT_TRUE(isSpent || wasCut);
        // The popup shows only in some attempts, so a missing one is no failure.
        Play().TryTap("OneButtonPopup/button");
        // The reforge button must be gone once the pieces are spent, and be there once while they
        // are still owned.
        EXPECT_EQ(std::ranges::count(Play().Wait(0.5f).Controls(), "ForgeScreen/reforgeButton"), isSpent ? 0 : 1);
    });
}

TEST_F(CutConnection, AScannedCardCountsExactlyOnce)
{
    options.platform.camera = temporaryFolder.filePath("camera.bmp").toStdString();
    LaunchToMenu();
    const auto scans = [this] {
        int total = 0;
        // Heroes is a data member of the returned copy, so the loop keeps that whole copy alive
        // while it runs.
        for (const auto& [id, hero] : ServerAccount().Heroes)
            total += hero.ScanCount;
        return total;
    };
    Sweep([&](int cut) {
        const int scansBefore = scans();
        Play().Tap("scanButton");
        Require("the scanner", ScannerCardQr::IsReady);
        CutDuring(cut, [&] {
            // The cut's number makes a fresh card for each attempt, such as SKARN-002-0003 for cut
            // 3; a card used before would not count again.
            Recognize(*ScannerCardQr::Instance(), fmt::format("SKARN-002-{:04}", cut));
            WaitUntilIdle(2);
            Play().Wait(0.3f);
        });
        EXPECT_TRUE(UIManager::IsPopupShow()) << "the player is told either way";
        ReturnToMenu();
        Play().Wait(2);
        // The scan must count even when it was cut, so the client has to deliver it after the
        // connection returns.
        EXPECT_EQ(scans(), scansBefore + 1);
    });
}

/// A battle has too many messages for one test: each takes every fourth.
constexpr int BattleShares = 4;

struct CutBattle : CutConnection, testing::WithParamInterface<int> { };

TEST_P(CutBattle, EndsInTheMenuWithWhateverWasWon)
{
    LaunchToMenu();
    const auto isCut = [this] { return !sandbox.Faults().IsCutPending(); };
    const auto fight = [&] {
        // Every wait of the fight also ends at the cut, because the awaited screen may never come
        // after it.
        const auto reaches = [&](EScreenType screen) { return isCut() || UIManager::TopScreenType() == screen; };
        GameManager::Instance()->StartDungeomMode(0, 0);
        Require("the hero selection", [&] { return reaches(EScreenType::HeroSelectionScreen); });
        // A cut may follow just after the selection screen appears; this short wait avoids picking
        // a team on a screen that is about to close.
        if (!Play().WaitUntil(isCut, 0.5f))
            PickTeam();
        FightUntil("the cut or the end", [&] { return reaches(EScreenType::DebriefingScreen); });
    };
    const auto attempt = [&](int cut) {
        CutDuring(cut, fight);
        Require(
            "an apology or a result",
            [] {
                return UIManager::IsOneButtonPopupShow() || UIManager::TopScreenType() == EScreenType::DebriefingScreen;
            },
            60);
        ReturnToMenu();
        EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
        Refresh();
    };
    Sweep(attempt, GetParam(), BattleShares);
}

// The end of the range is excluded, so the shares start at 1, 2, 3 and 4, and with a stride of 4
// they cover every message between them.
INSTANTIATE_TEST_SUITE_P(FirstCut, CutBattle, testing::Range(1, BattleShares + 1));

} // namespace
} // namespace Skarn
