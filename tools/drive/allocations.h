// The allocations of the thread that steps the game are counted, for the benchmark. Only the
// driver's program replaces the allocator; tests of its commands count nothing.
#pragma once

#include <cstdint>

namespace drive {

// From now on, the allocations of the calling thread are counted.
void CountAllocationsOfThisThread();
std::uint64_t AllocationCount();

}  // namespace drive
