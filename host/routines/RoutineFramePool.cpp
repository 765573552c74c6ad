/*
 * Recycles freed coroutine frames through one linked list per size class, while sizes beyond the
 * classes go straight to the heap.
 */
#include "host/routines/RoutineFramePool.h"

#include <new>

RoutineFramePool::~RoutineFramePool() {
  for (FreeNode* head : lists_) {
    while (head) {
      FreeNode* next = head->next;
      ::operator delete(head);
      head = next;
    }
  }
}

void* RoutineFramePool::Fresh(std::size_t size) {
  const std::size_t c = ClassOf(size);
  // Rounded up to the whole class, because Take may later reuse this block for a larger frame of
  // that class.
  return ::operator new(c < kClasses ? c * kClass : size);
}

void* RoutineFramePool::Take(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses || !lists_[c]) return Fresh(size);
  FreeNode* n = lists_[c];
  lists_[c] = n->next;
  return n;
}

void RoutineFramePool::Give(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* n = static_cast<FreeNode*>(frame);
  // The link is stored in the dead frame's own memory.
  n->next = lists_[c];
  lists_[c] = n;
}
