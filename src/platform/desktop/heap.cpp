#include "platform/desktop/heap.h"

#include <malloc.h>

namespace keeneye::platform {

void KeepHeapLean() {
#ifdef __GLIBC__
    // A block of this size gets pages of its own. Left alone, the limit grows to the largest block ever freed, after
    // which pictures are cut from the heap and leave holes in it.
    constexpr int kOwnPagesFrom = 32 * 1024;
    // Every thread would otherwise get a heap of its own, and keep what it has once used.
    constexpr int kHeaps = 2;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace keeneye::platform
