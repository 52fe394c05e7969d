/*
 * Asks glibc's allocator to release unused heap memory, keeping no extra padding.
 */
#include "core/math/Utils.h"

#include <malloc.h>

namespace Lumafen::Utils {

void CollectGC() {
    malloc_trim(0);
}

} // namespace Lumafen::Utils
