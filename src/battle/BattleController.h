#pragma once

#include "battle/Battle.h"
#include "battle/round/IRoundPlayer.h"
#include "core/EGameMode.h"

namespace Skarn {

class ActionsExecutor;

/// Owns a battle variant for each game mode and presentation, keeps one of them current, and owns the round player.
class BattleController final : public Component, public Singleton<BattleController> {
public:
    /// One row of the registry.
    struct BattleSettings {
        EGameMode gameMode;
        bool isAr;
        Skarn::Battle* battle;
    };

    /// Comes with every variant.
    BattleController();

    /// The current variant; null when there is none, or no controller.
    static Skarn::Battle* CurrentBattle() { return Instance() ? Instance()->Battle() : nullptr; }
    Skarn::Battle* Battle() const { return m_currentBattle; }

    /// Makes the mode's variant for the saved AR setting current. A mode without one changes nothing.
    void Initialize(EGameMode gameMode);
    void Deinit();

    void BlessSendResult(const std::string& playerId, std::span<const float> gaugeHits);
    void BlessSendResult(float time, const BattleUserObject* participant);
    /// Moves the training panel on to its next game after the delay, or hides it when the training is over.
    void BlessTrainingNext(float delay);

    /// The player of the kind that the round needs.
    IRoundPlayer& GetRoundPlayer(const BattleRound& round);
    IRoundPlayer* GetCurrentRoundPlayer() const;
    void RoundPlayerClose();

    /// The HUD of the current game mode, or one that shows nothing.
    static GamePlayHUD& Hud();

private:
    void Awake() override;
    void OnSessionReady(BattleManager& session);
    void ShowNextTrainingScale();

    template <typename ArVariant, typename StandVariant>
    void AddVariants(EGameMode gameMode);

    std::vector<BattleSettings> m_battles;
    Skarn::Battle* m_currentBattle = nullptr;
    Weak<ActionsExecutor> m_player;
    GamePlayHUD& m_blankHud;
};

} // namespace Skarn
