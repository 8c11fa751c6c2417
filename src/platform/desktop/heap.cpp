#include "platform/desktop/heap.h"

#include <malloc.h>

namespace keeneye::platform {

void KeepHeapLean() {
#ifdef __GLIBC__
    // A block of this size gets pages of its own, unless the heap has room for it. Left alone, the limit grows to the
    // largest block ever freed, after which pictures are cut from the heap and leave holes in it.
    constexpr int kOwnPagesFrom = 32 * 1024;
    // Room that the heap keeps at its end. The graphics driver makes and frees many blocks above that limit while the
    // window opens: with room they come from the heap, instead of each being mapped anew, which costs the first frame
    // about 5 ms.
    constexpr int kRoomAtTheEnd = 1024 * 1024;
    // Every thread would otherwise get a heap of its own, and keep what it has once used.
    constexpr int kHeaps = 2;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TOP_PAD, kRoomAtTheEnd);
    mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace keeneye::platform
