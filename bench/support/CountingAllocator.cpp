/*
 * Replaces the global new and delete with malloc and free, adding one to a shared atomic count
 * before each malloc.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free itself; GCC cannot see that.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<std::size_t> gAllocations{0};
}  // namespace

std::size_t Bench::AllocationCount() {
    return gAllocations.load();
}

void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which would throw below, so a size of 0 asks for 1 byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
