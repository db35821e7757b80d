#pragma once

#include "sandbox/battle/progress/Campaign.h"
#include "sandbox/battle/rooms/TeamBattleRoom.h"

namespace Skarn {

/// One level of the campaign: the creator against a bot.
class DungeonRoom final : public TeamBattleRoom {
public:
    /// Throws Refusal for a level that does not exist or is still locked.
    explicit DungeonRoom(RoomSetup setup);

private:
    void Prepare(BattleSide& side) override;
    PoolParams Pool() const override;
    void OnRoundOpened() override;
    Json Settle(const BattleSide& side, bool hasWon) override;

    const LevelEncounter& Encounter() const;

    CampaignPlace m_place;
};

} // namespace Skarn
