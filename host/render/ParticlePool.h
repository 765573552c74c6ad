#pragma once
// The particle systems' shared state, one per engine (its render world owns it): free lists of particle
// buffers, so that effects starting and stopping in a battle do not reach the heap, the seed series of their
// random generators, and a scratch list for walking a hierarchy. Two engines in one process share none of it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/core/BlockLists.h"

class ParticleSystem;

class ParticlePool {
 public:
  void* Take(std::size_t bytes) { return buffers_.Take(bytes); }
  void Give(void* buffer, std::size_t bytes) noexcept { buffers_.Give(buffer, bytes); }
  // The next system's generator seed.
  std::uint32_t NextSeed();
  std::vector<ParticleSystem*>& scratch() { return scratch_; }

 private:
  // Buffers grow as effects do: sizes go up in powers of two from 64 bytes to 2 MiB.
  struct BufferClasses {
    static constexpr std::size_t kSmallest = 64;
    static constexpr std::size_t kCount = 16;
    static constexpr std::size_t Of(std::size_t bytes) {
      return std::bit_width((bytes > 0 ? bytes - 1 : 0) / kSmallest);
    }
    static constexpr std::size_t Size(std::size_t c) { return kSmallest << c; }
  };

  BlockLists<BufferClasses> buffers_;
  std::uint32_t seed_ = 0x9E3779B9u;
  std::vector<ParticleSystem*> scratch_;
};
