#pragma once

#include "data/battle/BattleRound.h"
#include "engine/Tracked.h"

#include <functional>

namespace Skarn {

/// Plays the actions of a round on the table and the HUD.
class IRoundPlayer {
public:
    virtual ~IRoundPlayer() = default;

    virtual const BattleRound& CurrentBattleRoundData() const = 0;
    /// The first action starts within this call, and a round without actions ends within it.
    virtual void PlayRound(const BattleRound& round) = 0;
    /// The round-played callbacks do not run.
    virtual void Stop() = 0;
    /// Destroys the player.
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;

    /// An owner has one callback; another replaces it.
    virtual void RegisterOnRoundPlayed(const Tracked* owner, std::function<void()> callback) = 0;
    virtual void UnregisterOnRoundPlayed(const Tracked* owner) = 0;
};

} // namespace Skarn
