#include "platform/Memory.h"

#include <malloc.h>

namespace Skarn {
namespace {

/// The allocator's own starting value, which it then keeps: a picture of about 180 by 180 pixels.
constexpr int LargeBlockBytes = 128 * 1024;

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
}

void ShareThreadHeaps()
{
    mallopt(M_ARENA_MAX, HeapArenas);
}

} // namespace Skarn
