/*
 * Gives tests a concrete GameManager whose mode, popup and reward hooks have empty bodies.
 * Callbacks passed to these hooks are dropped, so code that waits for one to run does not go on.
 */
#pragma once

#include "core/GameManager.h"

namespace Skarn {

/// A GameManager that only holds the game mode and the team colours.
class ModeHolder final : public GameManager {
public:
    ModeHolder()
        : GameManager({.myColor = Qt::blue, .enemyColor = Qt::red})
    {
    }

private:
    void SelectGameMode(EGameMode, std::function<void()>) override { }
    void StartDungeomMode(int, int) override { }
    void StartDuelMode(const GameRequestData&) override { }
    void StartReplayMode(const std::string&) override { }
    void PrepareCameraBeforeDuel() override { }
    void CheckCamPermissionBeforeArMode(std::function<void()>) override { }
    void SetupBattleMode(EGameMode) override { }
    void StartButtle() override { }
    void SetMainMenuButtonsInteractable(bool) override { }
    void OnRateUsComplete() override { }
    void OnRateUsLater() override { }
    void CheckShowRateUsPopup() override { }
    void TryToFetchDailyReward() override { }
    // The return type is a reference, and there is no reward here to refer to, so a call throws.
    const Skarn::DailyRewardData& DailyRewardData() const override { throw std::logic_error("No daily reward"); }
    void CheckStarterPackReward() override { }
};

} // namespace Skarn
