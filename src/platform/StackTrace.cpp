#include "platform/StackTrace.h"

#include <fmt/format.h>

#include <array>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>

namespace Skarn {

std::string CaptureStackTrace(EStackTraceLevel level)
{
    // Looks up this function's own module, whose base address then tells the program's frames from
    // those of other libraries.
    Dl_info program{};
    if (level == EStackTraceLevel::None || !dladdr(reinterpret_cast<void*>(&CaptureStackTrace), &program))
        return {};

    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    // Frame 0 is this function itself, so the trace starts at its caller. Frames beyond the 64
    // that the array holds are left out.
    for (int i = 1; i < count; ++i) {
        Dl_info module{};
        if (!dladdr(frames[i], &module) || (level != EStackTraceLevel::Full && module.dli_fbase != program.dli_fbase))
            continue;
        // The offset does not depend on where the module was loaded: address 0x7f0000001234 in a
        // module based at 0x7f0000000000 gives +0x1234.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(module.dli_fbase);
        trace += fmt::format("at {}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(), offset);
    }
    return trace;
}

} // namespace Skarn
