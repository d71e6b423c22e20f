#pragma once

#include <cstddef>

namespace Platform {

// Free lists by size class for routine frames, so that a steady run starts and
// ends routines without touching the heap. Main thread only. Builds with
// VELLICOR_POOL_PASSTHROUGH hand every frame to the real allocator, so that
// memory tools still see misuse.
class FramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks obtained from the heap so far (a pool that has warmed up stops growing).
    static std::size_t heapBlocks();
};

}  // namespace Platform
