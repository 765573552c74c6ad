/*
 * Sizes and clears the key table, a power of two so that mask_ wraps probes and shift_ keeps the
 * hash's top bits.
 */
#include "host/physics/PairKeySet.h"

#include <algorithm>
#include <utility>

void PairKeySet::Reset(std::size_t most) {
  // At most half full, so a probe ends soon.
  int bits = 4;
  while ((std::size_t{1} << bits) < 2 * most) ++bits;
  // 100 keys ask for 200 slots and get 256, with mask_ 255 and shift_ 56.
  const std::size_t size = std::size_t{1} << bits;
  if (slots_.size() < size) slots_.resize(size);
  std::fill(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(size), 0);
  mask_ = size - 1;
  shift_ = 64 - bits;
}

void PairKeySet::swap(PairKeySet& other) noexcept {
  slots_.swap(other.slots_);
  std::swap(mask_, other.mask_);
  std::swap(shift_, other.shift_);
}
