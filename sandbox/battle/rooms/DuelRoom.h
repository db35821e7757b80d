#pragma once

#include "sandbox/battle/rooms/TeamBattleRoom.h"

namespace Skarn {

/// Two players against each other: the creator, and the other one of the room data's "allowedIds".
class DuelRoom final : public TeamBattleRoom {
public:
    /// Throws Refusal unless the room data name exactly one other, known player.
    explicit DuelRoom(RoomSetup setup);

private:
    /// The creator may come only to call the invitation off, before the duel has begun.
    void OnJoined(RoomPlayer& player) override;
    void Prepare(BattleSide& side) override;
    PoolParams Pool() const override;
    void OnFighterRequested(BattleSide& side) override;
    Json Settle(const BattleSide& side, bool hasWon) override;
};

} // namespace Skarn
