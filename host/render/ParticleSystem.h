#pragma once
// Bursts and streams of simple quads, simulated here so that headless runs and tests see the same particles
// the window draws. A system on a UI object (one with a RectTransform) is drawn by its UIParticleRenderer;
// others are drawn in the world.
//
// Life: activation restarts a system that plays on awake; Stop ends emission and lets the particles die
// out; Simulate advances by a given time (children too, unless told otherwise) and leaves the system paused,
// so a driver that calls it every frame owns the system's clock.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/core/Math.h"
#include "host/render/ParticlePool.h"
#include "host/render/Sprite.h"
#include "host/scene/Component.h"

class RenderWorld;

struct ValueRange {
  float min = 0, max = 0;  // each particle picks uniformly in between
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

enum class ParticleShape : std::uint8_t {
  Point,
  Sphere,  // from within `radius`, outwards in every direction
  Cone,    // from a disc of `radius`, along local +z, spread by `angle` degrees
  Circle,  // from a circle of `radius` in the local x-z plane, outwards along it
};
enum class SimulationSpace : std::uint8_t { Local, World };
enum class ParticleRenderMode : std::uint8_t {
  Billboard,   // faces the camera
  Horizontal,  // lies flat, facing up
};

struct Particle {
  Vector3 position{0, 0, 0};  // in the simulation space
  Vector3 velocity{0, 0, 0};
  Color color;
  float size = 1;
  float rotation = 0;  // degrees
  float age = 0;
  float lifetime = 1;
};

// Particle buffers come from free lists shared by an engine's systems, by size: an effect that wakes takes the buffer
// of one that went to sleep, so pooled effects do not reach the heap once a fight has warmed up.
// Takes particle buffers from the engine's pool.
template <class T>
struct ParticleBufferAllocator {
  using value_type = T;
  explicit ParticleBufferAllocator(ParticlePool& p) noexcept : pool(&p) {}
  template <class U>
  ParticleBufferAllocator(const ParticleBufferAllocator<U>& other) noexcept : pool(other.pool) {}
  T* allocate(std::size_t n) { return static_cast<T*>(pool->Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pool->Give(p, n * sizeof(T)); }
  friend bool operator==(const ParticleBufferAllocator& a, const ParticleBufferAllocator& b) {
    return a.pool == b.pool;
  }
  ParticlePool* pool;
};
using ParticleBuffer = std::vector<Particle, ParticleBufferAllocator<Particle>>;

class GameObject;

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;
  ValueRange startLifetime{1, 1};
  ValueRange startSpeed{2, 2};
  ValueRange startSize{0.5f, 0.5f};
  ValueRange startRotation{0, 0};
  Color startColor = Color::White();
  Color startColorAlt = Color::White();  // each particle's colour lies between the two
  float gravity = 0;                     // world units per second squared, downwards
  float drag = 0;                        // fraction of speed lost per second
  int maxParticles = 200;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float radius = 0;
  float angle = 25;

  float endSize = 1;           // size factor reached at the end of a particle's life
  Color endColor{1, 1, 1, 0};  // colour factor reached at the end of a particle's life

  Sprite sprite{SpriteShape::Glow};
  bool additive = true;
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  int sortingOrder = 0;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const ParticleBuffer& particles() const { return particles_; }
  // A particle's look at its age: start values blended towards the end factors.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void Advance(float dt);
  void Step(float dt);
  void EmitOne();
  // The world's down in the system's space, turned again only after the object's placement changed.
  const Vector3& LocalDown();
  // How many particles the system holds at most as set up, for reserving its buffer when it starts.
  int ExpectedCount() const;
  float Pick(const ValueRange& r);
  float Random01();

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool inUi_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::uint32_t rng_ = 0;
  std::uint32_t downVersion_ = 0;  // world versions start at 1
  Vector3 localDown_{0, -1, 0};
  ParticlePool& pool_;
  ParticleBuffer particles_;
  RenderWorld* world_ = nullptr;
};

// A particle system on the object that plays one burst of `count` particles and stops (effects replay it).
ParticleSystem* AddOneShotBurst(GameObject* obj, int count, ValueRange lifetime);
