#pragma once

#include "sandbox/battle/rooms/Handshakes.h"

namespace Skarn {

/// The creator chooses any heroes for both sides and watches them fight, best of three. Nothing is at stake.
/// Before each round the creator watches both sides' blessings, which the server plays.
class TrainingRoom final : public BattleRoom {
public:
    explicit TrainingRoom(RoomSetup setup);

private:
    void Prepare(BattleSide&) override { StartFighting(); }
    bool Enter(BattleSide& side, const std::string& fighterId) override;
    void OpenRound() override;
    void OnHandshake(BattleSide& side, const IncomingMessageData& message) override;
    void Interrupt() override;
    bool IsBeaten(const BattleSide& side) const override;
    Json Settle(const BattleSide& side, bool hasWon) override;

    /// The creator's rank, which chooses how well the fighters play.
    int m_playerLevel = 1;
    HandshakeRound m_blessings;
};

} // namespace Skarn
