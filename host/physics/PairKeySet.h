#pragma once
// A set of pair keys (two colliders' serials in one number, never 0), refilled every step: an open-addressed
// table sized for the step's pairs, so a look-up is a hash and a probe or two instead of a sorted list's search.
// It allocates only when a step has more pairs than any before.
#include <cstdint>
#include <vector>

class PairKeySet {
 public:
  // Empties the set, with room for this many keys.
  void Reset(std::size_t most);
  // Inline: called for every touching pair of every step (after a Reset).
  void Insert(std::uint64_t key) {
    std::size_t i = Home(key);
    while (slots_[i] != 0 && slots_[i] != key) i = (i + 1) & mask_;
    slots_[i] = key;
  }
  bool Contains(std::uint64_t key) const {
    if (slots_.empty()) return false;
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i] == key) return true;
      if (slots_[i] == 0) return false;
    }
  }
  void swap(PairKeySet& other) noexcept;

 private:
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  std::vector<std::uint64_t> slots_;  // 0 is an empty slot; only the first mask_ + 1 are in use
  std::size_t mask_ = 0;
  int shift_ = 64;
};
