#pragma once

#include <string>

namespace Skarn {

/// ScriptOnly leaves out the frames of the libraries.
enum class EStackTraceLevel { None, ScriptOnly, Full };

/// The calling thread's stack, one frame to a line, as the module and offset that a debugger can look up.
std::string CaptureStackTrace(EStackTraceLevel level);

} // namespace Skarn
