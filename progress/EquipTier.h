#pragma once
// Which weapon or armour look a level wears: a new one every five levels, the last one beyond the top.
#include <algorithm>
#include <cstddef>

inline int EquipTier(int level, std::size_t tiers) {
  if (tiers == 0) return 0;
  return std::clamp((level + 1) / 5, 0, static_cast<int>(tiers) - 1);
}
