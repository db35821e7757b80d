// Measures the whole game by playing journeys with the window drawn. The sandbox runs in the same process, so the
// memory figures include it. Each figure is printed as a "name value" line.

#include "engine/Assets.h"
#include "tests/support/journey/BattleJourney.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <fstream>

namespace Skarn {
namespace {

void Report(const char* name, double value)
{
    fmt::print("{} {:.2f}\n", name, value);
}

/// A line of /proc/self/status, such as "VmRSS:".
double Megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != field;) { }
    status >> kilobytes;
    return kilobytes / 1024;
}

double SecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

class GameBench : public BattleJourney {
protected:
    /// Fights level 1 to its end, drawing a frame now and then, and returns to the menu.
    void FightOneBattle()
    {
        constexpr int FramesBetweenDrawings = 100;
        int frames = 0;
        FightUntil("the debriefing", [&] {
            if (++frames % FramesBetweenDrawings == 0)
                Play().Draw();
            return UIManager::TopScreenType() == EScreenType::DebriefingScreen;
        });
        CollectRewards();
        Play().Draw().Tap("DebriefingScreen/exitButton");
    }
};

TEST_F(GameBench, Battle)
{
    constexpr int IdleFrames = 300;
    LaunchToMenu();
    UnlockLevel(0, 4);
    StartLevel(0, 4);
    PickTeam();
    FightUntil("two fighters", [] { return FightersOnTable().size() == 2; });

    // The sandbox stands still meanwhile, so the battle does not go on.
    Engine& engine = Client().GetEngine();
    const auto drawIdleFrames = [&] {
        for (int frame = 0; frame < IdleFrames; ++frame) {
            engine.Step(FrameSeconds);
            Play().Draw();
        }
    };
    UIManager::Instance()->GamePlayHUDHide();
    drawIdleFrames();
    const double idleFps = IdleFrames / SecondsOf(drawIdleFrames);
    UIManager::Instance()->GamePlayHUDShow();

    std::vector<double> logicSeconds;
    double roundSeconds = 0;
    for (int round = 0; round < 2; ++round) {
        FightUntilRound();
        roundSeconds += SecondsOf([&] {
            while (CurrentBattle().LastBattleRound()) {
                logicSeconds.push_back(SecondsOf([&] { engine.Step(FrameSeconds); }));
                sandbox.Advance(FrameSeconds);
                Play().Draw();
            }
        });
    }
    std::ranges::sort(logicSeconds);
    const double battleFps = double(logicSeconds.size()) / roundSeconds;
    Report("idle_fps", idleFps);
    Report("battle_fps", battleFps);
    Report("battle_fps_ratio", battleFps / idleFps);
    Report("logic_ms_p99", logicSeconds[logicSeconds.size() * 99 / 100] * 1000);
}

TEST_F(GameBench, SecondLaunch)
{
    LaunchToMenu();
    Quit();

    QProcess game;
    Report("menu_seconds", SecondsOf([&] {
        game.start(QCoreApplication::applicationDirPath() + "/launch-to-menu",
            {"--data-dir", options.platform.dataFolder.c_str(), "--server", sandbox.Url().c_str(), "--camera", "none"});
        while (!game.waitForFinished(1) && game.state() != QProcess::NotRunning)
            QCoreApplication::processEvents();
    }));
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(GameBench, Tour)
{
    options.platform.camera = Assets::ShareFolder() / "print" / "tables" / "front_chev_01.png";
    LaunchToMenu();
    for (const char* control : {"settingsButton", "SettingsPopup/exitButton", "profilePanel/button", "rankButton",
             "PlayerRankPopup/exitButton", "backButton", "libraryButton", "holdersBtn", "valkyrie_05", "exitButton",
             "equipmentButton", "forgeButton", "ForgeScreen/exitButton", "InventoryScreen/exitButton",
             "LibraryScreen/exitButton", "scanButton", "ScanHUD/exitButton", "firstButton", "playButton", "duelModeBtn",
             "FriendsListScreen/exitBtn", "campaignModeBtn", "level1/playButton"}) {
        Play().Tap(control).Wait(1).Draw();
    }
    PickTeam({"chev_01"});
    const auto isSeen = [] {
        QThread::msleep(10); // The camera runs in real time.
        return !FightersOnTable().empty();
    };
    Require("the hero on its card", isSeen, 120);
    FightOneBattle();
    Report("peak_rss_mb", Megabytes("VmHWM:"));
}

TEST_F(GameBench, FiftyBattles)
{
    LaunchToMenu();
    double afterFifth = 0;
    for (int battle = 1; battle <= 50; ++battle) {
        StartLevel();
        PickTeam();
        FightOneBattle();
        if (battle == 5)
            afterFifth = Megabytes("VmRSS:");
    }
    Report("rss_growth_mb", Megabytes("VmRSS:") - afterFifth);
}

} // namespace
} // namespace Skarn
