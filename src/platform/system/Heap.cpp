#include "platform/system/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

void reuseFreedMemory() {
    constexpr int kKeptBytes = 160 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kKeptBytes);
    mallopt(M_ARENA_MAX, 1);

    // The heap's next stretch comes in huge pages where the system offers them. It costs nothing until used.
    void* stretch = std::aligned_alloc(sysconf(_SC_PAGESIZE), kKeptBytes);
    if (stretch) madvise(stretch, kKeptBytes, MADV_HUGEPAGE);
    std::free(stretch);
}

void giveBackFreedMemory() {
    malloc_trim(0);
}

void HeapKeeper::afterFrame(bool sceneLeft) {
    if (!sceneLeft && ++framesSince_ < kFramesBetween) return;
    framesSince_ = 0;
    giveBackFreedMemory();
}

}  // namespace platform
