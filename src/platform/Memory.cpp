#include "platform/Memory.h"

#include <malloc.h>

namespace Skarn {

void ReturnFreedMemory()
{
    malloc_trim(0);
}

} // namespace Skarn
