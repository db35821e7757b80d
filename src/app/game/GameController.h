#pragma once

#include "app/GameSeams.h"
#include "data/records/DailyRewardData.h"

namespace Skarn {

class ArLauncher;
class FpsWatchdog;
class JsonMapper;
class RateUsReminder;

/// The remote value "common".
struct CommonConfigParams {
    int frequencyBanner = 2;
    bool isShowHoldersBanners = false;
    bool isShowHolders = false;
    float duelWaitSecconds = 60;

    void MapJson(JsonMapper& json);
};

/// The behaviour of the GameManager. Its start-up chain is in GameStartup.cpp and its mode switching in
/// GameModeSwitching.cpp; the camera check, the reminder and the watchdog are components beside it.
class GameController final : public GameManager {
public:
    GameController(GameManagerSettings settings, const GameSeams& seams);

    void SelectGameMode(EGameMode selectedMode, std::function<void()> onComplete) override;
    void StartDungeomMode(int dungeonIndex, int levelIndex) override;
    void StartDuelMode(const GameRequestData& gameRequestData) override;
    void StartReplayMode(const std::string& newRound) override;
    void PrepareCameraBeforeDuel() override;
    void CheckCamPermissionBeforeArMode(std::function<void()> onEndCheckSuccess) override;
    void SetupBattleMode(EGameMode gameMode) override;
    void StartButtle() override;
    void SetMainMenuButtonsInteractable(bool isInteractable) override;

    void OnRateUsComplete() override;
    void OnRateUsLater() override;
    void CheckShowRateUsPopup() override;

    void TryToFetchDailyReward() override;
    const Skarn::DailyRewardData& DailyRewardData() const override { return m_dailyRewardData; }
    void CheckStarterPackReward() override;

    /// Shows the banner when this launch is one of those that have it.
    bool TryShowBanner();

private:
    using Action = GameSeams::Action;

    void Start() override;
    void Update() override;
    void OnRemoteConfigReady();
    void OnRemoteConfigUpdate(bool changed);
    void OnDailyRewardDataCallback(bool success, const Skarn::DailyRewardData& data);

    Routine LoadArSceneAsync();
    void OnVideoFinished();
    void StartInit();
    Routine ShowStartupPopups();
    void CheckWhatsNew();

    void StartTraining();
    void SetupCurrentMode(Action onSuccess = {}, const GameModeData& data = {});
    void WhenCameraIsUsable(Action action);
    Routine RunAtEndOfFrame(Action action);
    /// Tells the player and leaves the mode when the server is not ready.
    bool RequireServer();
    void ShowServerError();
    void ReturnToMenu();

    const GameSeams& m_seams;
    FpsWatchdog& m_fpsWatchdog;
    RateUsReminder& m_rateUs;
    ArLauncher& m_arLauncher;
    CommonConfigParams m_commonConfigParams;
    Skarn::DailyRewardData m_dailyRewardData;
    /// The starter kit waits for the popups of the start before it.
    bool m_mayShowStarterKit = false;
};

} // namespace Skarn
