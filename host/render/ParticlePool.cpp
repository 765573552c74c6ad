/*
 * Recycles buffers through one linked list per size class, storing the link inside the free buffer
 * itself. Take and Give both derive the class from the byte count, so a buffer must come back with
 * the size it was taken with.
 */
#include "host/render/ParticlePool.h"

#include <algorithm>
#include <bit>
#include <new>

ParticlePool::~ParticlePool() {
  for (FreeBuffer* head : free_)
    while (head) {
      FreeBuffer* next = head->next;
      ::operator delete(head);
      head = next;
    }
}

// 1 to 64 bytes give class 0, 65 to 128 class 1, 129 to 256 class 2. The max keeps a request of 0
// from wrapping around.
std::size_t ParticlePool::ClassOf(std::size_t bytes) {
  return std::bit_width((std::max<std::size_t>(bytes, 1) - 1) / kSmallestBuffer);
}

void* ParticlePool::Take(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c >= kBufferClasses) return ::operator new(bytes);
  FreeBuffer*& head = free_[c];
  // The whole class size is allocated, as a later, larger request of this class may receive the
  // same buffer.
  if (!head) return ::operator new(kSmallestBuffer << c);
  FreeBuffer* b = head;
  head = b->next;
  return b;
}

void ParticlePool::Give(void* buffer, std::size_t bytes) noexcept {
  const std::size_t c = ClassOf(bytes);
  if (c >= kBufferClasses) {
    ::operator delete(buffer);
    return;
  }
  auto* b = static_cast<FreeBuffer*>(buffer);
  b->next = free_[c];
  free_[c] = b;
}

std::uint32_t ParticlePool::NextSeed() {
  seed_ = seed_ * 1664525u + 1013904223u;
  return seed_;
}
