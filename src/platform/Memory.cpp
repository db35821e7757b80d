#include "platform/Memory.h"

#include <malloc.h>

namespace Skarn {
namespace {

/// The allocator's own starting value, which it then keeps: a picture of about 180 by 180 pixels.
constexpr int LargeBlockBytes = 128 * 1024;

/// Free space at the top of the heap that stays there. A frame's drawing takes and gives back a megabyte or so; at the
/// allocator's own 128 kB each frame handed it to the system and then faulted some 300 fresh pages in again.
constexpr int KeptTopBytes = 8 * 1024 * 1024;

/// The main thread's heap and one for all the others. By default each busy thread may get one, up to eight per core.
constexpr int HeapArenas = 2;

} // namespace

void ReturnFreedMemory()
{
    malloc_trim(0);
}

void KeepLargeBlocksApart()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
}

void ShareThreadHeaps()
{
    mallopt(M_ARENA_MAX, HeapArenas);
}

} // namespace Skarn
