/*
 * Connects battles to the server and to the game controller. CreateBattle gives the server its
 * battle factory, fills the m_seams callbacks that set up, show and end a battle, and registers
 * the game modes. The ServerManager has to exist before this runs, and the callbacks refer to the
 * singletons created here, so they must not be called after those are gone.
 */
#include "app/Application.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "battle/modes/DuelMode.h"
#include "battle/modes/DungeonMode.h"
#include "battle/modes/GameModeController.h"
#include "battle/modes/LibraryMode.h"
#include "battle/modes/PreviewMode.h"
#include "battle/modes/ReplayMode.h"
#include "battle/modes/ScanMode.h"
#include "core/helpers/SingletonHelpers.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/battle/DailyRewardDataManager.h"
#include "screens/library/LibraryService.h"

namespace Skarn {
namespace {

// Subscribed to onBattleReady, so each battle that becomes ready gets its own log handlers.
void LogComingsAndGoings(BattleManager& battle)
{
    battle.onPlayerJoined.Add(
        &battle, [](const BattleUserObject& player) { Log::Info("Player " + player.Id() + " joined the battle"); });
    battle.onPlayerLeft.Add(
        &battle, [](const BattleUserObject& player) { Log::Info("Player " + player.Id() + " left the battle"); });
    battle.onNewRound.Add(
        &battle, [](const BattleRound& round) { Log::Info("New bonus round started: " + ToJsonText(round)); });
}

} // namespace
namespace {

void StartLibraryService(GameObject& owner)
{
    LibraryService::GetOrCreate(owner).Initialize();
}

void TerminateLibraryService()
{
    // Uses Instance rather than GetOrCreate, so that ending a library that never started does not
    // create its service.
    if (LibraryService* service = LibraryService::Instance())
        service->Terminate();
}

} // namespace

void Application::CreateBattle()
{
    ServerManager& server = *ServerManager::Instance();
    server.SetBattleFactory(BattleManager::CreateBattle);
    BattleManager::onBattleReady.Add(&server, [&server](BattleManager&) { server.BattleManager_onBattleReady(); });
    BattleManager::onBattleReady.Add(&server, LogComingsAndGoings);
    // The module is looked up when the reward is asked for, so nothing is created during the
    // wiring.
    m_seams.fetchDailyReward = [](DailyRewardStateHandle callback) {
        ServiceManager::GetOrCreate().GetModule<DailyRewardDataManager>()->FetchState(std::move(callback));
    };

    auto& battles = SingletonHelpers::CreateSingletonObject<BattleController>();
    // The singleton is already bound, so the caller passes only the game mode.
    m_seams.initializeBattle = std::bind_front(&BattleController::Initialize, &battles);
    m_seams.deinitBattle = BattleMode::TearDown;
    // The battle is looked up at each call, and without one nothing happens. That matters because
    // a server timeout and a return to the main menu call this too.
    m_seams.endBattle = [&battles] {
        if (Battle* battle = battles.Battle())
            battle->EndBattle();
    };
    m_seams.initializeTargets = PlayView::UseTargets;
    m_seams.switchCamera = PlayView::Show;
    m_seams.prepareTrackerForTraining = [] {
        PlayView::SetTrackedImages(2);
        PlayView::EnableFlyer(false);
    };

    // Training has no entry here: GameController starts it without setupMode. A mode that does go
    // through setupMode needs its line below.
    auto& modes = SingletonHelpers::CreateSingletonObject<GameModeController>();
    modes.AddMode<DungeonMode>(EGameMode::Single);
    modes.AddMode<DuelMode>(EGameMode::Duel);
    modes.AddMode<PreviewMode>(EGameMode::Preview);
    // The mode gets the start and the end of its service as two functions, and passes the owner
    // object to the first.
    modes.AddMode<LibraryMode>(EGameMode::Library, LibraryMode::Service{StartLibraryService, TerminateLibraryService});
    modes.AddMode<ScanMode>(EGameMode::Scan);
    modes.AddMode<ReplayMode>(EGameMode::DebugReplay);
    m_seams.setupMode = std::bind_front(&GameModeController::SetupMode, &modes);
    ReplayManager::ScanDirrectoryOnStart();
}

} // namespace Skarn
