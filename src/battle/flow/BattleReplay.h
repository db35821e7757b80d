#pragma once

#include "battle/flow/BattleSingle.h"

namespace Skarn {

/// Plays one recorded round on the stand, without a server.
class BattleReplay final : public BattleStandSingle {
public:
    /// Puts the round's fighters on the stand, the first to act on the player's side, and then plays it. The round must
    /// have an action.
    void Play(BattleRound round) { StartRoutine(PlaceAndPlay(std::move(round))); }

    std::vector<BattleParticipant> Participants() const override { return m_participants; }

private:
    Routine PlaceAndPlay(BattleRound round);

    std::vector<BattleParticipant> m_participants;
};

} // namespace Skarn
