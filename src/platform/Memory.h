#pragma once

namespace Skarn {

/// Hands the heap's unused pages back to the system. It takes some milliseconds, so call it between scenes.
void ReturnFreedMemory();

/// Gives each large block a mapping of its own, which goes back to the system as soon as it is freed. Left to itself,
/// the allocator raises that threshold after every large block freed, so that the pictures and buffers decoded and
/// converted for each screen end up in the heap and leave holes there that no later allocation fills. The free space at
/// the top of the heap, which it would have let grow with that threshold, stays at a few megabytes.
void KeepLargeBlocksApart();

/// Lets the threads share a few heaps. The renderer's, decoders' and tracker's workers would otherwise each keep a heap
/// of their own, whose freed pages stay with that heap; the threads seldom allocate at once, so they hardly wait.
void ShareThreadHeaps();

} // namespace Skarn
