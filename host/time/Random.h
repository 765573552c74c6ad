#pragma once
// The one seeded random generator of the game (xoshiro128**, identical on every platform).
#include <cstdint>

#include "host/core/Math.h"

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) { Seed(seed); }
  void Seed(std::uint32_t seed);
  std::uint32_t NextU32();
  // [0, 1]
  float Value();

 private:
  std::uint32_t s_[4];
};

namespace Random {
void InitState(std::uint32_t seed);
// Integers in [minInclusive, maxExclusive); returns min when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Floats in [min, max], both ends included.
float Range(float minInclusive, float maxInclusive);
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
}  // namespace Random
