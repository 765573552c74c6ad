#pragma once
// Routine frames freed for reuse, so that starting routines in steady play allocates nothing. Frames are kept
// in size classes of 64 bytes; larger ones go to the heap. Each engine's scheduler keeps its own, and every
// block is a plain heap block of its class's size, so a frame may be freed into another pool or to the heap
// (a routine that outlives its engine) and still be right.
#include <array>
#include <cstddef>

class RoutineFramePool {
 public:
  RoutineFramePool() = default;
  RoutineFramePool(const RoutineFramePool&) = delete;
  RoutineFramePool& operator=(const RoutineFramePool&) = delete;
  ~RoutineFramePool();

  void* Take(std::size_t size);
  void Give(void* frame, std::size_t size) noexcept;

  // A block that any pool may later take back: what Take gives when no pool is at hand.
  static void* Fresh(std::size_t size);

 private:
  static constexpr std::size_t kClass = 64;
  static constexpr std::size_t kClasses = 64;
  static std::size_t ClassOf(std::size_t size) { return (size + kClass - 1) / kClass; }
  struct FreeNode {
    FreeNode* next;
  };
  std::array<FreeNode*, kClasses> lists_{};
};
