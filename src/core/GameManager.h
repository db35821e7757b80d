#pragma once

#include "core/EGameMode.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

#include <QColor>

#include <any>
#include <functional>
#include <map>
#include <string>

namespace Skarn {

class FightersBaseDataTable;
class IHttpClient;
struct DailyRewardData;
struct GameRequestData;

/// What a game mode is started with: "dungeon" and "stage" (int), "gameRequestData" or "round" (std::string).
using GameModeData = std::map<std::string, std::any>;

/// The values of the application that a designer sets.
struct GameManagerSettings {
    QColor myColor = Qt::transparent;
    QColor enemyColor = Qt::transparent;
    std::string urlFeedbackForm{};
    std::string urlGoogleApp{};
    std::string urlPrivacyPolicy{};
    /// In minutes.
    float rateUsFirstDelay = 10;
    float rateUsSecondDelay = 20;
};

/// The application controller as every layer sees it: the top-level state, and the ways into and out of the game
/// modes. Its behaviour needs nearly every other manager, so that is in `app/`.
class GameManager : public Component, public Singleton<GameManager> {
public:
    /// Null until the start-up chain has indexed the table.
    static FightersBaseDataTable* FighterBaseData();
    static IHttpClient& HttpClientInstance();
    /// Applies the stored language or, on the first start, stores the device's.
    static void PrepareLanguage();

    QColor MyColor() const { return m_settings.myColor; }
    QColor EnemyColor() const { return m_settings.enemyColor; }
    const std::string& UrlApp() const { return m_settings.urlGoogleApp; }
    const std::string& UrlFeedbackForm() const { return m_settings.urlFeedbackForm; }
    const std::string& UrlPrivacyPolicy() const { return m_settings.urlPrivacyPolicy; }

    EGameMode CurrentGameMode() const { return m_currentGameMode; }
    void SetCurrentGameMode(EGameMode gameMode);
    void ExitBattle() { SetCurrentGameMode(EGameMode::Unknow); }
    void ExitFromDuelMatchmakingQr() { SetCurrentGameMode(EGameMode::Unknow); }

    /// Whether the first-launch step of the start-up chain has run.
    bool IsCarefulPopupShowed() const { return m_isCarefulPopupShowed; }
    /// Whether the popups of the start (a request to update, the caution, what is new, the starter kit) are closed.
    /// What arrives on its own during the start, such as a link or an invitation, waits for this.
    bool AreStartupPopupsClosed() const { return m_areStartupPopupsClosed; }
    bool HasStarterPack() const { return m_hasStarterPack; }
    void SetHasStarterPack(bool hasStarterPack) { m_hasStarterPack = hasStarterPack; }

    /// `onComplete` runs only for the library, once it is set up.
    virtual void SelectGameMode(EGameMode selectedMode, std::function<void()> onComplete = {}) = 0;
    /// The indexes count from 0.
    virtual void StartDungeomMode(int dungeonIndex, int levelIndex) = 0;
    virtual void StartDuelMode(const GameRequestData& gameRequestData) = 0;
    virtual void StartReplayMode(const std::string& newRound) = 0;
    /// Opens the friends list once the camera is usable.
    virtual void PrepareCameraBeforeDuel() = 0;
    virtual void CheckCamPermissionBeforeArMode(std::function<void()> onEndCheckSuccess) = 0;
    /// Puts the battle on the camera or on the stand.
    virtual void SetupBattleMode(EGameMode gameMode) = 0;
    /// Switches from the menus to the battle view.
    virtual void StartButtle() = 0;
    virtual void SetMainMenuButtonsInteractable(bool isInteractable) = 0;

    virtual void OnRateUsComplete() = 0;
    virtual void OnRateUsLater() = 0;
    /// Shows a reminder that fell due during a battle.
    virtual void CheckShowRateUsPopup() = 0;

    virtual void TryToFetchDailyReward() = 0;
    virtual const Skarn::DailyRewardData& DailyRewardData() const = 0;
    virtual void CheckStarterPackReward() = 0;

    /// Raised before the new mode is stored, so that CurrentGameMode still gives the old one.
    Event<EGameMode> OnGameModeChanged;
    Event<const Skarn::DailyRewardData&> DailyRewardDataChanged;

protected:
    explicit GameManager(GameManagerSettings settings = {});

    void Awake() override;

    const GameManagerSettings m_settings;
    FightersBaseDataTable* m_fighterBaseData = nullptr;
    bool m_isCarefulPopupShowed = false;
    bool m_areStartupPopupsClosed = false;

private:
    EGameMode m_currentGameMode = EGameMode::Unknow;
    bool m_hasStarterPack = false;
};

} // namespace Skarn
