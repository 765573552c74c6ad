#pragma once
// The particle systems' shared state, one per engine (its render world owns it): free lists of particle
// buffers, so that effects starting and stopping in a battle do not reach the heap, the seed series of their
// random generators, and a scratch list for walking a hierarchy. Two engines in one process share none of it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class ParticleSystem;

class ParticlePool {
 public:
  ParticlePool() = default;
  ~ParticlePool();
  ParticlePool(const ParticlePool&) = delete;
  ParticlePool& operator=(const ParticlePool&) = delete;

  void* Take(std::size_t bytes);
  void Give(void* buffer, std::size_t bytes) noexcept;
  // The next system's generator seed.
  std::uint32_t NextSeed();
  std::vector<ParticleSystem*>& scratch() { return scratch_; }

 private:
  // Buffer sizes go up in powers of two from the smallest class; bigger ones than the last class use the heap.
  static constexpr std::size_t kSmallestBuffer = 64;
  static constexpr std::size_t kBufferClasses = 16;
  struct FreeBuffer {
    FreeBuffer* next;
  };
  static std::size_t ClassOf(std::size_t bytes);

  std::array<FreeBuffer*, kBufferClasses> free_{};
  std::uint32_t seed_ = 0x9E3779B9u;
  std::vector<ParticleSystem*> scratch_;
};
