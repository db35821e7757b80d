#pragma once

namespace Skarn {

/// Hands the heap's unused pages back to the system. It takes some milliseconds, so call it between scenes.
void ReturnFreedMemory();

/// Gives each large block a mapping of its own, which goes back to the system as soon as it is freed. Left to itself,
/// the allocator raises that threshold after every large block freed, so that the pictures and buffers decoded and
/// converted for each screen end up in the heap and leave holes there that no later allocation fills.
void KeepLargeBlocksApart();

} // namespace Skarn
