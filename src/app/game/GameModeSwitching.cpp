/*
 * Takes the player from a menu choice into a game mode. A start records the current mode, checks
 * the server or the camera where the mode needs them, and then hands over to the m_seams
 * callbacks, which set up the battle. The current mode is shared state: it is set before the setup
 * that reads it, and a failed check puts it back to Unknow. StartButtle and SetupBattleMode do the
 * part that concerns the battle itself, its screens, targets and camera.
 */
#include "app/game/GameController.h"

#include "app/game/ArLauncher.h"
#include "core/GameSettings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "net/requests/GameRequestData.h"
#include "ui/UIManager.h"

namespace Skarn {

// Only Library passes onComplete on; the other modes leave it uncalled.
void GameController::SelectGameMode(EGameMode selectedMode, std::function<void()> onComplete)
{
    // Nothing was chosen, so the recorded mode stays as it was and only the menu wakes up again.
    if (selectedMode == EGameMode::Unknow)
        return SetMainMenuButtonsInteractable(true);

    // Recorded before the checks, because SetupCurrentMode reads it later, possibly some frames
    // from now.
    SetCurrentGameMode(selectedMode);
    UIManager::Instance()->TutorialPreviewHide(false);

    const bool needsServer =
        selectedMode == EGameMode::Training || selectedMode == EGameMode::Scan || selectedMode == EGameMode::Library;
    // RequireServer has already shown the popup and reset the mode, so only the buttons are left
    // to do. Preview is not in the list and starts without a server.
    if (needsServer && !RequireServer())
        return SetMainMenuButtonsInteractable(true);

    switch (selectedMode) {
    case EGameMode::Training:
        return StartTraining();
    case EGameMode::Preview:
        return WhenCameraIsUsable([this] {
            SetupCurrentMode();
            UIManager::HideWaitingScreen();
        });
    case EGameMode::Scan:
        // The scan mode has more to wait for, and hides the waiting screen itself.
        return WhenCameraIsUsable([this] { SetupCurrentMode(); });
    case EGameMode::Library:
        return SetupCurrentMode(std::move(onComplete));
    default:
        return; // The others are set up when their own start says what is to be played.
    }
}

void GameController::StartDungeomMode(int dungeonIndex, int levelIndex)
{
    SetCurrentGameMode(EGameMode::Single);
    if (!RequireServer())
        return;
    GameModeData data;
    // Both indexes must be zero or more: 2 and 0 pass dungeon 2 with stage 0, while 2 and -1 leave
    // the data empty.
    if (dungeonIndex >= 0 && levelIndex >= 0)
        data = {{"dungeon", dungeonIndex}, {"stage", levelIndex}};
    SetupCurrentMode({}, data);
}

void GameController::StartDuelMode(const GameRequestData& gameRequestData)
{
    SetCurrentGameMode(EGameMode::Duel);
    if (RequireServer())
        SetupCurrentMode({}, {{"gameRequestData", gameRequestData}});
}

void GameController::StartReplayMode(const std::string& newRound)
{
    SetCurrentGameMode(EGameMode::DebugReplay);
    SetupCurrentMode({}, {{"round", newRound}});
}

void GameController::PrepareCameraBeforeDuel()
{
    WhenCameraIsUsable([] {
        UIManager::ShowScreen(EScreenType::FriendsListScreen, true, true);
        UIManager::HideWaitingScreen();
    });
}

void GameController::CheckCamPermissionBeforeArMode(std::function<void()> onEndCheckSuccess)
{
    const auto onUsable = [onEndCheckSuccess] {
        // An empty callback is allowed here; calling an empty std::function would throw.
        if (onEndCheckSuccess)
            onEndCheckSuccess();
    };
    m_arLauncher.CheckCamPermissionBeforeArMode(onUsable, [this] { ReturnToMenu(); });
}

void GameController::SetupBattleMode(EGameMode gameMode)
{
    // The saved AR mode wins for every game mode. Without it, only Preview uses AR, and only while
    // IsPreviewWithoutAr() is false.
    const bool isAr = GameData::Instance()->IsArMode()
        || (gameMode == EGameMode::Preview && !GameSettings::Instance()->IsPreviewWithoutAr());
    // The targets and the camera get the same isAr, so that the battle is shown on the targets it
    // was set up with.
    m_seams.initializeTargets(isAr);
    m_seams.initializeBattle(gameMode);
    m_seams.switchCamera(isAr);
}

void GameController::StartButtle()
{
    UIManager& ui = *UIManager::Instance();
    UIManager::HideAllScreens();
    UIManager::HideAllPopups();
    ui.GamePlayHUDShow();
    SoundManager::Instance()->MusicPause(true);

    if (CurrentGameMode() == EGameMode::Duel) {
        // Hidden before TryTutorialShow below, which would otherwise have its new tutorial closed
        // at once.
        ui.TutorialHide();
        UIManager::HidePanel(EPanelType::Banner, true);
    }
    if (CurrentGameMode() == EGameMode::Duel || CurrentGameMode() == EGameMode::Training)
        ui.TryTutorialShow(ETutorialScreenType::InGame);
}

void GameController::SetMainMenuButtonsInteractable(bool isInteractable)
{
    // While another screen is on top the request is dropped, not kept for later.
    if (UIManager::TopScreenType() == EScreenType::MainMenuScreen)
        m_seams.setMainMenuButtonsInteractable(isInteractable);
}

// Training does not go through SetupCurrentMode: the battle is set up here and the match is then
// asked of the server.
void GameController::StartTraining()
{
    AnalyticsManager::Instance()->TrainingModeStart();
    m_seams.prepareTrackerForTraining();
    SetupBattleMode(EGameMode::Training);
    // The battle is already set up when the server answers, so an error also has to take it down
    // again.
    m_seams.createPracticeMatch(Guard([this] {
        ShowServerError();
        SetMainMenuButtonsInteractable(true);
        m_seams.deinitBattle();
    }));
}

void GameController::SetupCurrentMode(Action onSuccess, const GameModeData& data)
{
    // The mode is read at this moment, not when the player chose it, so it must not change while
    // the camera check runs.
    m_seams.setupMode(CurrentGameMode(), std::move(onSuccess), Guard([this] { ReturnToMenu(); }), data);
}

void GameController::WhenCameraIsUsable(Action action)
{
    // The action runs only after the check succeeds, and then at the end of a frame; a failure
    // goes to ReturnToMenu instead.
    CheckCamPermissionBeforeArMode([this, action] { StartRoutine(RunAtEndOfFrame(action)); });
}

// The action is taken by value, so the coroutine keeps its own copy after the calling lambda is
// gone.
Routine GameController::RunAtEndOfFrame(Action action)
{
    co_await EndOfFrame();
    action();
}

// A false result has side effects: the error popup is open and the mode is Unknow. The caller only
// has to stop, and to free the menu buttons if it had them locked.
bool GameController::RequireServer()
{
    const bool isReady = m_seams.isServerReady();
    if (!isReady)
        ShowServerError();
    return isReady;
}

void GameController::ShowServerError()
{
    UIManager::ShowOneButtonPopup(
        ScriptLocalization::PUP_SERVER_INTERNAL_ERROR(), {}, ScriptLocalization::PUP_BTN_OK());
    SetCurrentGameMode(EGameMode::Unknow);
}

void GameController::ReturnToMenu()
{
    SetCurrentGameMode(EGameMode::Unknow);
    SetMainMenuButtonsInteractable(true);
}

} // namespace Skarn
