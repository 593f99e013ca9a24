/*
 * Adjusts glibc's malloc for the whole process: one arena, and higher limits for mapping and
 * trimming.
 */
#include "engine/Memory.h"

#include <malloc.h>

namespace engine {

void ReuseFreedMemory() {
    constexpr int kLargestBlock = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlock);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace engine
