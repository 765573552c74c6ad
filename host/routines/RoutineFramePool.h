#pragma once
// Routine frames freed for reuse, so that starting routines in steady play allocates nothing. Each engine's
// scheduler keeps its own; a frame may be freed into another engine's pool or to the heap (a routine that
// outlives its engine) and still be right.
#include <cstddef>

#include "host/core/BlockLists.h"

// Frames are a few hundred bytes of similar sizes: classes of 64 bytes up to 4 KiB.
struct RoutineFrameClasses {
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kCount = 64;
  static constexpr std::size_t Of(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }
  static constexpr std::size_t Size(std::size_t c) { return c * kStep; }
};

using RoutineFramePool = BlockLists<RoutineFrameClasses>;
