#pragma once

#include <cstddef>

namespace Bench {

// Heap allocations made by the program so far. Every benchmark program links
// the counting replacement of the global allocator; read the count around the
// code being measured, since the benchmark library allocates too.
std::size_t AllocationCount();

}  // namespace Bench
