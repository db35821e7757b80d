#pragma once

#include "core/GameManager.h"

#include <functional>

namespace Skarn {

/// What the GameManager asks of the layers that it directs. The files of wiring/ fill these in and a test may replace
/// any of them. One that is left alone answers as a game without that layer would.
struct GameSeams {
    using Action = std::function<void()>;

    // The network.
    std::function<bool()> isReachable = [] { return true; };
    std::function<bool()> isLoggedIn = [] { return true; };
    std::function<bool()> isLogInProcess = [] { return false; };
    Action tryLogin = [] {};
    std::function<bool()> isServerReady = [] { return false; };
    std::function<void(Action onError)> createPracticeMatch = [](Action onError) { onError(); };
    std::function<void(std::function<void(bool success, const DailyRewardData&)>)> fetchDailyReward = [](auto) {};

    // The table and the camera.
    /// Creates what stands on downloaded content: the card targets, the stand and their cameras.
    std::function<void(Action onLoaded)> loadArScene = [](Action onLoaded) { onLoaded(); };
    std::function<void(std::function<void(bool granted)>)> checkCameraPermission = [](auto answer) { answer(false); };
    std::function<bool()> isArInitialized = [] { return false; };
    /// Switches the tracker on and starts it.
    std::function<void(Action onInitialized, Action onError)> initArEngine = [](Action, Action onError) { onError(); };
    /// Makes the tracker follow two cards at most, and not the flyer.
    Action prepareTrackerForTraining = [] {};
    /// Makes the registry of the cards or that of the stand the current one.
    std::function<void(bool isAr)> initializeTargets = [](bool) {};
    /// Switches to the AR camera or to the stand camera, and turns the floating texts to it.
    std::function<void(bool isAr)> switchCamera = [](bool) {};

    // The game modes and the battle.
    std::function<void(EGameMode, Action onSuccess, Action onError, const GameModeData&)> setupMode =
        [](EGameMode, Action, Action onError, const GameModeData&) { onError(); };
    std::function<void(EGameMode)> initializeBattle = [](EGameMode) {};
    Action deinitBattle = [] {};
    /// Ends the current battle, if there is one, and its game mode.
    Action endBattle = [] {};
    std::function<void(float seconds)> setDuelWaitSeconds = [](float) {};

    // The screens.
    /// Called only while the main menu is the top screen.
    std::function<void(bool isInteractable)> setMainMenuButtonsInteractable = [](bool) {};
};

} // namespace Skarn
