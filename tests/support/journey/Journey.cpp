/*
 * Runs the client and the sandbox in lockstep. The Player made by Launch moves time through Step,
 * which waits until both sides are quiet, gives KeepInStep its turn, and then advances both by the
 * same FrameSeconds. Waits end in Require, whose exception ends the test. Play and Client need a
 * launch first, and Quit takes away what they refer to.
 */
#include "tests/support/journey/Journey.h"

#include "core/GameManager.h"
#include "core/save/GameData.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "screens/library/Belongings.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/window/GameWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimeZone>
#include <fmt/ranges.h>

namespace Skarn {

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::sys_seconds CalendarStart = std::chrono::sys_days(2026y / 3 / 14) + 12h;

void ApplyChosenLanguage()
{
    const QString code = qEnvironmentVariable("SKARN_LANGUAGE");
    if (code.isEmpty())
        return;
    GameData::Instance()->SetLanguage(LanguageOfCode(code.toStdString()));
    GameManager::PrepareLanguage();
}

} // namespace

Journey::Journey()
    : sandbox({.StartTime = QDateTime::fromSecsSinceEpoch(CalendarStart.time_since_epoch().count(), Qt::UTC)})
{
    options.platform.dataFolder = temporaryFolder.filePath("phone").toStdString();
    options.platform.serverUrl = sandbox.Url();
    options.platform.camera = "none";
    // The sandbox starts at the same moment, so the two calendars agree from the first frame.
    options.engine = {.seed = 1, .calendarStart = CalendarStart};

    const QStringList size = qEnvironmentVariable("SKARN_SIZE").split('x');
    // "960x720" splits into two parts. An unset variable gives a single empty one, which leaves
    // the default size.
    if (size.size() == 2)
        options.windowSize = {size[0].toInt(), size[1].toInt()};
}

void Journey::Launch()
{
    // The old client must be gone before the new one opens the same data folder; this also carries
    // the calendar over.
    Quit();
    const bool isFirstLaunch = !std::exchange(m_hasLaunched, true);
    m_client = std::make_unique<Application>(options);
    m_player = std::make_unique<Player>(m_client->Window(), [this] { Step(); });
    // Later launches must find the language in the save data.
    if (isFirstLaunch)
        ApplyChosenLanguage();
}

void Journey::LaunchToMenu()
{
    Launch();
    // Recorded before the first wait, so that the video and the tutorials count as seen when the
    // menu comes up.
    GameData::Instance()->SetVideoIsShown(true);
    for (int tutorial = 1; skipsTutorials && tutorial <= int(ETutorialScreenType::Scan); ++tutorial)
        GameData::Instance()->TutorialShowed(ETutorialScreenType(tutorial));

    WaitFor(EScreenType::MainMenuScreen, 60);
    Play().Wait(2);
    WaitUntilIdle();
    if (UIManager::IsOneButtonPopupShow())
        Play().Tap("OneButtonPopup/button").Wait(0.5f);
    if (UIManager::IsPopupShow(EPopupType::WhatsNewPopup))
        Play().Tap("okBtn").Wait(0.5f);
    UIManager::HideAllPopups();
    GameManager::Instance()->SetHasStarterPack(false);
    UIManager::HidePanel(EPanelType::Banner);
    Play().Wait(0.5f);
}

void Journey::Quit()
{
    // The next launch takes up the calendar where this one leaves it, in step with the sandbox.
    if (m_client)
        options.engine.calendarStart = Time::UtcNow();
    // The player goes first, because it works on the window of the client.
    m_player.reset();
    m_client.reset();
}

std::string Journey::UserId()
{
    return sandbox.Accounts().UserIds().at(0);
}

void Journey::WaitFor(EScreenType screen, float patienceSeconds)
{
    const auto isThere = [screen] {
        // A view that is still sliding in does not count as there yet.
        return UIManager::TopScreenType() == screen && !UIManager::GetScreen(screen)->IsShowHideAnimation();
    };
    Require(fmt::format("screen {}", int(screen)), isThere, patienceSeconds);
}

void Journey::WaitFor(EPopupType popup, float patienceSeconds)
{
    const auto isThere = [popup] {
        return UIManager::IsPopupShow(popup) && !UIManager::GetPopup(popup)->IsShowHideAnimation();
    };
    Require(fmt::format("popup {}", int(popup)), isThere, patienceSeconds);
}

void Journey::WaitUntilIdle(float patienceSeconds)
{
    Require("the end of the waiting screen", std::not_fn(UIManager::IsWaitingScreenShow), patienceSeconds);
}

void Journey::Require(const std::string& what, const std::function<bool()>& condition, float patienceSeconds)
{
    if (Play().WaitUntil(condition, patienceSeconds))
        return;
    Play().Screenshot("waited-in-vain");
    throw std::runtime_error(
        fmt::format("Waited in vain for {}. On screen: {}", what, fmt::join(Play().Controls(), ", ")));
}

void Journey::Refresh()
{
    ServerManager::Instance()->RefreshUserData();
    // The request leaves after a second.
    Play().Wait(1.2f);
}

void Journey::ExpectClientAgreesWithServer()
{
    const Account account = sandbox.Accounts().Get(UserId());
    UserProfileObject& profile = *ServerManager::Instance()->UserProfile();
    EXPECT_EQ(Belongings::Coins(), account.Coins);
    EXPECT_EQ(profile.Consumables().PlayerFragments().GetFragments(), account.Fragments);

    const FightersData<> fighters = OwnedFighters();
    // The loop below walks the account's heroes only, so a hero known to the client alone has to
    // show up in this count.
    ASSERT_EQ(fighters.Fighters.size(), account.Heroes.size());
    for (const auto& [id, hero] : account.Heroes) {
        ASSERT_TRUE(fighters[id]) << id;
        EXPECT_EQ(profile.Upgrades().GetFighterUpgrade(id).Level, hero.Level) << id;
        // A slot that the account does not list must be empty on the client too.
        for (const auto& [slot, worn] : fighters[id]->Gear.GearSlots)
            EXPECT_EQ(worn.GearId, hero.Gear.contains(slot) ? hero.Gear.at(slot) : "") << id;
    }

    std::map<std::string, int> gear;
    for (const GearItemData& piece : Belongings::Gear()) {
        gear[piece.Id] = piece.Count;
        EXPECT_EQ(piece.Used, account.UsedGear(piece.Id)) << piece.Id;
    }
    // Comparing whole maps catches pieces missing on either side as well as wrong counts.
    EXPECT_EQ(gear, account.Gear);
}

void Journey::Step()
{
    // Time moves only after pending work has ended; otherwise the frame in which a reply arrives
    // would depend on the machine's load.
    AwaitQuiet();
    KeepInStep();
    m_client->GetEngine().Step(FrameSeconds);
    sandbox.Advance(FrameSeconds);
}

bool Journey::IsQuiet() const
{
    return !Engine::Busy::IsAny() && sandbox.IsIdle();
}

void Journey::AwaitQuiet()
{
    // Work that does not end, such as a request that is never answered, must not keep its time-out from coming.
    const QDeadlineTimer patience(m_isStalled ? 0s : 30s);
    // Runs even when the patience is zero, so that a stalled journey can still notice that its
    // work has ended.
    QCoreApplication::processEvents();
    while (!IsQuiet() && !patience.hasExpired()) {
        // A result that waits for the next frame may be what holds the token.
        MainThread::RunPending();
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
    // After one vain wait of 30 s, later frames do not wait until quiet returns. A 20-second
    // time-out spans 1000 frames, and would otherwise cost 30 s for each of them.
    m_isStalled = !IsQuiet();
}

} // namespace Skarn
