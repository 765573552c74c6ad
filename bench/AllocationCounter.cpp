/*
 * Replaces the global operator new and delete with versions built on malloc and free that keep
 * running totals in atomics. The forms of new lead to Allocate and those of delete to Free, so
 * live bytes rise and fall by the same measure. Bytes adds up the sizes asked for, while the peak
 * follows the usable size of the blocks, which can be larger.
 */
#include "bench/AllocationCounter.h"

#include <malloc.h>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_count{0}, g_bytes{0}, g_live{0}, g_peak{0};

void* Allocate(std::size_t size, std::size_t align) {
  // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
  // 128. A request for zero bytes asks malloc for one, since malloc(0) may return null, which
  // would be taken for a failure here.
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                              : std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::uint64_t usable = malloc_usable_size(p);
  g_count.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(size, std::memory_order_relaxed);
  const std::uint64_t live = g_live.fetch_add(usable, std::memory_order_relaxed) + usable;
  std::uint64_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}

void Free(void* p) {
  if (!p) return;
  // The usable size has to be read before the block is freed.
  g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

namespace AllocationCounter {
std::uint64_t Count() { return g_count.load(std::memory_order_relaxed); }
std::uint64_t Bytes() { return g_bytes.load(std::memory_order_relaxed); }
std::uint64_t PeakBytes() { return g_peak.load(std::memory_order_relaxed); }
}  // namespace AllocationCounter

// Alignment 0 selects the malloc branch.
void* operator new(std::size_t n) { return Allocate(n, 0); }
void* operator new[](std::size_t n) { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
