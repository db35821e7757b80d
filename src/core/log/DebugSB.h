#pragma once

#include "engine/Log.h"

#include <string>
#include <utility>

namespace Skarn::Scale_2 {

/// Collects lines, to log them as one warning.
class DebugSB {
public:
    static void LogWarning(std::string_view text) { sb.append(text).push_back('\n'); }
    static void LogWarningAndClear() { Log::Warning(std::exchange(sb, {})); }

private:
    static inline std::string sb;
};

} // namespace Skarn::Scale_2
