#pragma once

#include <functional>
#include <utility>

namespace Skarn::ActionHelpers {

/// Calls the callback when it is set. It runs from a copy, so it may clear or replace the variable that holds it.
template <typename... Params, typename... Args>
void SafeInvoke(std::function<void(Params...)> callback, Args&&... arguments)
{
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

} // namespace Skarn::ActionHelpers
