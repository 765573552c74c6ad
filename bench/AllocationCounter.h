#pragma once
// Counts heap allocations of the whole benchmark program (the global allocator is replaced).
#include <cstdint>

namespace AllocationCounter {
std::uint64_t Count();
std::uint64_t Bytes();
// The most bytes live at once since start-up.
std::uint64_t PeakBytes();
}  // namespace AllocationCounter
