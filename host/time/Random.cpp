/*
 * Spreads a seed over four state words and steps them for each raw number; the free functions
 * share the current engine's generator, so an added draw shifts the results that follow.
 */
#include "host/time/Random.h"

#include "host/core/Engine.h"

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

// SplitMix steps x before mixing, which keeps seed 0 from giving the all-zero state, where the
// generator would stay stuck at 0.
void RandomGenerator::Seed(std::uint32_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
}

std::uint32_t RandomGenerator::NextU32() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float RandomGenerator::Value() {
  // 24 bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

namespace Random {
static RandomGenerator& G() { return Engine::Current().random; }
void InitState(std::uint32_t seed) { G().Seed(seed); }

// 64-bit math holds the widest span, 2^32 - 1, and its product with a draw. From -2 to 3 the span
// is 5: draw 0x80000000 gives offset 2, so 0; the largest draw gives 4, so 2.
int Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>((static_cast<std::uint64_t>(G().NextU32()) * span) >> 32));
}

float Range(float lo, float hi) { return lo + (hi - lo) * G().Value(); }
float value() { return G().Value(); }

// Retries until the point falls inside, which keeps the spread even but makes the number of draws
// vary.
Vector2 insideUnitCircle() {
  while (true) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 insideUnitSphere() {
  while (true) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
}  // namespace Random
