#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Skarn {

class DebugOptions;

/// One line of the debug panel: an action, a value as text, or a switch.
struct DebugEntry {
    std::string name;
    /// Empty when the name serves.
    std::string displayName{};
    /// Runs the action or flips the switch. An entry with neither this nor a value only holds a place.
    std::function<void()> run{};
    std::function<bool()> isOn{};
    std::function<std::string()> read{};
    /// Ignores a text that is no such value.
    std::function<void(const std::string&)> write{};
};

/// One page of the debug panel.
struct DebugCategory {
    std::string name;
    std::vector<DebugEntry> entries;
};

/// Everything that the panel offers, in its order.
std::vector<DebugCategory> DescribeDebugOptions(DebugOptions& options);

} // namespace Skarn
