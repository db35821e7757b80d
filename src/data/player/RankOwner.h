#pragma once

#include "data/player/PlayerRankObject.h"

namespace Skarn {

/// A player on the game server, as far as the player's rank needs one.
class IRankOwner {
public:
    virtual ~IRankOwner() = default;

    /// Those of the player's server; null for a player without one.
    virtual IPlayerConfig* PlayerSettings() const = 0;
    virtual DatabaseObject PlayerObject() const = 0;
};

/// Gives the rank its owner's settings and binds it to the owner's database object.
/// Nothing changes without an owner, nor on a `CodecError`.
void SetOwner(PlayerRankObject& rank, const IRankOwner* owner);

} // namespace Skarn
