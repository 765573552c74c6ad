/*
 * Hands out seeds from a linear congruential series wrapping at 32 bits.
 */
#include "host/render/ParticlePool.h"

std::uint32_t ParticlePool::NextSeed() {
  seed_ = seed_ * 1664525u + 1013904223u;
  return seed_;
}
