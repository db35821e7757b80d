// Measures the whole game by playing journeys with the window drawn. The sandbox runs in the same process, so the
// memory figures include it, apart from client_peak_rss_mb, for which the client plays in a process of its own. Each
// figure is printed as a "name value" line.

#include "engine/Assets.h"
#include "tests/support/journey/BattleJourney.h"
#include "tests/support/journey/HostLine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <fstream>
#include <iostream>
#include <sys/resource.h>

namespace Skarn {
namespace {

using namespace std::chrono_literals;

/// Set for a test that plays against the sandbox of the process that started it.
constexpr const char* HostVariable = "SKARN_BENCH_SERVER";
/// Frames drawn to warm up, and as many again to measure, in each window of a battle's idle stand.
constexpr int IdleFrames = 300;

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

/// With SKARN_BENCH_SERVER set, a test plays against that sandbox, on the clock of the process that runs it: before
/// each frame it writes "frame" and waits for "step", serving the network meanwhile.
class GameBench : public BattleJourney {
protected:
    GameBench()
    {
        if (m_isHosted)
            options.platform.serverUrl = qEnvironmentVariable(HostVariable).toStdString();
    }

    void KeepInStep() override
    {
        if (!m_isHosted)
            return;
        std::cout << "frame" << std::endl;
        while (ReadHostLine() != "step") { }
    }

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

    /// Runs another test of this program in a process of its own, against this sandbox, and gives its peak.
    double HostPeakMegabytes(const QString& test)
    {
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(HostVariable, QString::fromStdString(sandbox.Url()));
        client.setProcessEnvironment(environment);
        client.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=GameBench." + test});
        while (client.state() != QProcess::NotRunning || client.canReadLine()) {
            if (!client.canReadLine()) {
                client.waitForReadyRead(1);
                QCoreApplication::processEvents();
                continue;
            }
            if (client.readLine().trimmed() != "frame")
                continue;
            // The same order as in one process: nothing under way, then the time of a frame.
            const QDeadlineTimer patience(30s);
            while (!sandbox.IsIdle() && !patience.hasExpired()) {
                QThread::usleep(100);
                QCoreApplication::processEvents();
            }
            sandbox.Advance(FrameSeconds);
            client.write("step\n");
        }
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0);
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        return double(children.ru_maxrss) / 1024;
    }

private:
    const bool m_isHosted = qEnvironmentVariableIsSet(HostVariable);
};

TEST_F(GameBench, Battle)
{
    LaunchToMenu();
    UnlockLevel(0, 4);
    Engine& engine = Client().GetEngine();

    // Idle is measured on either side of the rounds, in the same picture: the level's two fighters on the stand before
    // its first round, with the HUD hidden and the sandbox standing still so that the battle does not go on. For the
    // second window the level is started anew. Their mean cancels a machine whose speed drifts during the benchmark.
    const auto idleSeconds = [&] {
        StartLevel(0, 4);
        PickTeam();
        FightUntil("two fighters", [] { return FightersOnTable().size() == 2; });
        const auto drawIdleFrames = [&] {
            for (int frame = 0; frame < IdleFrames; ++frame) {
                engine.Step(FrameSeconds);
                Play().Draw();
            }
        };
        UIManager::Instance()->GamePlayHUDHide();
        drawIdleFrames();
        const double seconds = SecondsOf(drawIdleFrames);
        UIManager::Instance()->GamePlayHUDShow();
        return seconds;
    };
    const double idleBefore = idleSeconds();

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
    LeaveBattle();
    const double idleAfter = idleSeconds();
    const double idleFps = 2 * IdleFrames / (idleBefore + idleAfter);

    std::ranges::sort(logicSeconds);
    const double battleFps = double(logicSeconds.size()) / roundSeconds;
    Report("idle_fps_before", IdleFrames / idleBefore);
    Report("idle_fps_after", IdleFrames / idleAfter);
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

TEST_F(GameBench, ClientTour)
{
    Report("client_peak_rss_mb", HostPeakMegabytes("Tour"));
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
