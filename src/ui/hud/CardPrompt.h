#pragma once

#include <string>

namespace Skarn {

/// What a HUD says while it waits for a card: to show one, or that there is no camera to show it to.
std::string CardPrompt();

} // namespace Skarn
