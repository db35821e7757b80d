#pragma once

#include "battle/Battle.h"
#include "battle/flow/OnStand.h"

namespace Skarn {

/// A practice battle in which the player places the fighters of both sides. It has no game mode, so it enters and
/// leaves the play view by itself.
class BattleTraining : public Battle {
protected:
    void OnBattleReady(BattleManager& session) override;
    void OnFighterRequested(const Participant& participant) override;
    void OnCharacterAdded(const Target& entry) override;
    void ExitMode() override;
    /// The player places the fighters of both sides.
    bool IsPlayersChoice() const override { return IsChoiceOpen(); }
};

/// Training on printed cards.
class BattleArTraining final : public BattleTraining {
    void OnFighterRequested(const Participant& participant) override;
};

/// Training on the stand.
class BattleStandTraining final : public OnStand<BattleTraining> {
    bool IsMyTurnToPlace() const override { return true; }
};

} // namespace Skarn
