// Every allocation the driver makes is counted, for the benchmark. Only the driver's program
// replaces the allocator; tests of its commands count nothing.
#pragma once

#include <cstdint>

namespace drive {

std::uint64_t AllocationCount();

}  // namespace drive
