/*
 * Recycles blocks through linked free lists, one per 64-byte size step. Allocate pops a block or
 * goes to the heap, and Free pushes it back for reuse. Both must be given the same size, since it
 * alone picks the list.
 */
#include "platform/core/FramePool.h"

#include <new>

namespace Platform {

namespace {

#ifndef VELLICOR_POOL_PASSTHROUGH
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* gFree[kClasses] = {};

std::size_t ClassOf(std::size_t size) {
    // Rounds up: 64 gives class 0, 65 gives 1. Size 0 wraps to a huge class and so bypasses the
    // pool.
    return (size + kGranule - 1) / kGranule - 1;
}
#endif

}  // namespace

static std::size_t gHeapBlocks = 0;

void* FramePool::Allocate(std::size_t size) {
#ifndef VELLICOR_POOL_PASSTHROUGH
    const std::size_t c = ClassOf(size);
    if (c < kClasses) {
        if (FreeBlock* block = gFree[c]) {
            gFree[c] = block->next;
            return block;
        }
        ++gHeapBlocks;
        // The full class size, so the block fits any later request of its class.
        return ::operator new((c + 1) * kGranule);
    }
#endif
    ++gHeapBlocks;
    return ::operator new(size);
}

void FramePool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
#ifndef VELLICOR_POOL_PASSTHROUGH
    const std::size_t c = ClassOf(size);
    if (c < kClasses) {
        auto* b = static_cast<FreeBlock*>(block);
        // The link overwrites the dead frame's own bytes.
        b->next = gFree[c];
        gFree[c] = b;
        return;
    }
#endif
    (void)size;
    ::operator delete(block);
}

std::size_t FramePool::heapBlocks() {
    return gHeapBlocks;
}

}  // namespace Platform
