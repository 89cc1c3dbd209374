#include "app/HeapSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cardova::app {

void settleHeap() {
#if defined(__GLIBC__)
    // glibc's own starting value; setting it turns off the rise (and the trim threshold's with it).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace cardova::app
