#pragma once

#include "battle/flow/OnStand.h"
#include "battle/flow/TeamBattle.h"

namespace Skarn {

/// A battle between two players, each on a phone of their own.
class BattleDuel : public TeamBattle {
protected:
    void OnBattleReady(BattleManager& session) override;
    void OnCharacterAdded(const Target& entry) override;
    void onServiceMessageChooseFighter(const FighterChoice& choice) override;
    void BeforeRound() override;
    void OnEndBattle(const BattleResultStruct& result) override;
    void BeforeRestartBattle() override;
    void ReportChoice(const std::string& charId) override;

private:
    bool m_needAnalyticLogStartBattleDuo = false;
};

/// A duel on printed cards, where the camera may see the opponent's card too.
class BattleArDuel final : public BattleDuel {
    void OnFighterRequested(const Participant& participant) override;
    void OnCharacterAdded(const Target& entry) override;
    /// Brings a fighter whose card is found in the middle of a round up to date.
    void RestoreFighter(const Target& entry);
};

/// A duel on the stand.
class BattleStandDuel final : public OnStand<BattleDuel> { };

} // namespace Skarn
