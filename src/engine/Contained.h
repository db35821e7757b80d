#pragma once

#include "engine/Log.h"

#include <exception>
#include <string>

namespace Skarn {

/// Runs one callback of the game so that its failure is logged and the rest of the frame goes on.
template <typename Callback>
void RunContained(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("Unhandled exception: ") + error.what());
    }
}

} // namespace Skarn
