#pragma once

#include "data/player/PlayerSettings.h"

namespace Skarn {

class UserProfileObject;

/// What the screens ask about the player, safe to ask before the first login.
namespace CurrentPlayer {

/// Null before the first login.
UserProfileObject* Profile();
/// The network is reachable and the player is logged in.
bool IsOnline();
/// Null without a server manager.
const PlayerSettings* XPSettings();
int MaxRank();

} // namespace CurrentPlayer
} // namespace Skarn
