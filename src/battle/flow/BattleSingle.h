#pragma once

#include "battle/flow/OnStand.h"
#include "battle/flow/TeamBattle.h"

namespace Skarn {

/// A dungeon level against the server's bot.
class BattleSingle : public TeamBattle {
public:
    void Deinit() override;

protected:
    void OnBattleReady(BattleManager& session) override;
    void OnCharacterAdded(const Target& entry) override;
    void onServiceMessageChooseBot(const FighterChoice& choice) override;
    void OnBlessEvent(const BlessEventData& event) override;
    void OnRoundEnd() override;
    void OnEndBattle(const BattleResultStruct& result) override;
    void BeforeRestartBattle() override;
    void ReportChoice(const std::string& charId) override;

private:
    void CreateBot();
    void RecordOutcome();
    /// The round that is about to be played, from 1.
    int RoundNumber() const;

    /// The bot's fighter from its announcement until it stands on the table.
    std::optional<FighterChoice> m_pendingBot;
    /// From 1.
    int m_roundIndex = 1;
};

/// A dungeon level on printed cards.
class BattleArSingle final : public BattleSingle {
    void OnFighterRequested(const Participant& participant) override;
};

/// A dungeon level on the stand.
class BattleStandSingle : public OnStand<BattleSingle> { };

} // namespace Skarn
