#pragma once

#include <string>

namespace Skarn {

/// The next line of standard input, for a client that runs in a process of its own and is stepped by the process that
/// started it. The network is served while it waits. Ends the process when the input closes, for then its host is gone.
std::string ReadHostLine();

} // namespace Skarn
