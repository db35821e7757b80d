#pragma once

#include "platform/backend/BackendError.h"

namespace Skarn {

/// What the player is told of a challenge that failed: what the server said, in the game's words where it has a term
/// for it. That the server is not answering is said only when nothing came back from it.
std::string ChallengeErrorText(const BackendError& error);

} // namespace Skarn
