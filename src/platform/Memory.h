#pragma once

namespace Skarn {

/// Hands the heap's unused pages back to the system. It takes some milliseconds, so call it between scenes.
void ReturnFreedMemory();

} // namespace Skarn
