#pragma once

#include "battle/flow/BattleSingle.h"

namespace Skarn {

/// Plays one recorded round on the stand, without a server.
class BattleReplay final : public BattleStandSingle {
public:
    /// Puts the round's fighters on the stand, the first to act on the near side, and then plays it.
    void Play(BattleRound round) { StartRoutine(PlaceAndPlay(std::move(round))); }

private:
    Routine PlaceAndPlay(BattleRound round);
};

} // namespace Skarn
