#include "host/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>

#include "host/core/Engine.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"

namespace {
// Large steps (a Simulate over seconds) are cut so that particles emitted in them get spread ages.
constexpr float kMaxStep = 1.0f / 30.0f;

// Four floats in one register: a particle's position and velocity lie back to back.
using Lanes = float __attribute__((vector_size(16)));
static_assert(offsetof(Particle, velocity) == offsetof(Particle, position) + sizeof(Vector3) &&
              offsetof(Particle, color) == offsetof(Particle, velocity) + sizeof(Vector3) && offsetof(Color, r) == 0);
Lanes LoadLanes(const char* at) {
  Lanes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void StoreLanes(char* at, Lanes v) { std::memcpy(at, &v, sizeof v); }
}  // namespace

// pool_ is declared before particles_, because the buffer's allocator is built from it.
ParticleSystem::ParticleSystem()
    : pool_(RenderWorld::Current().particlePool), particles_(ParticleBufferAllocator<Particle>(pool_)) {}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Children of an inactive object are left alone, as they would not be drawn.
  std::vector<ParticleSystem*>& all = pool_.scratch();
  // The list is shared, so f must not start another walk with children: that would clear it during
  // the loop below.
  all.clear();
  gameObject->GetComponentsInChildren<ParticleSystem>(all, false);
  // Puts this system in front if the walk did not return it first, so f reaches it even when its
  // own object is inactive.
  if (all.empty() || all.front() != this) all.insert(all.begin(), this);
  for (ParticleSystem* ps : all) f(*ps);
}

void ParticleSystem::Awake() {
  // Visual randomness has its own generators, so effects never shift the game's random sequence.
  rng_ = pool_.NextSeed() | 1u;
}

// A UI system stays out of the world's list and leaves world_ null, which makes OnDisable skip the
// removal.
void ParticleSystem::OnEnable() {
  inUi_ = GetComponent<RectTransform>() != nullptr;
  if (!inUi_) {
    world_ = &RenderWorld::Current();
    world_->particles.Add(this);
  }
  if (playOnAwake) {
    Clear(false);
    Play(false);
  }
}

// Swapping with an empty buffer releases the memory, where clear would keep the capacity. The
// temporary takes the same allocator because swapping vectors with unequal ones is undefined here.
void ParticleSystem::OnDisable() {
  if (world_) world_->particles.Remove(this);
  world_ = nullptr;
  // A sleeping effect hands its buffer back for others to use.
  ParticleBuffer(particles_.get_allocator()).swap(particles_);
  state_ = State::Stopped;
  emitting_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // Only a stopped system rewinds; a paused one resumes with its clock and emission debt intact.
    if (ps.state_ == State::Stopped) {
      ps.time_ = 0;
      ps.emitDebt_ = 0;
      ps.particles_.reserve(static_cast<std::size_t>(ps.ExpectedCount()));
    }
    ps.state_ = State::Playing;
    ps.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEach(withChildren, [clear](ParticleSystem& ps) {
    ps.state_ = State::Stopped;
    ps.emitting_ = false;
    if (clear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.state_ = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Without restart, a paused or playing system continues from its present time, while a stopped one
// rewinds its clock but keeps its particles. Ending in Paused stops Update from advancing the
// system a second time.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForEach(withChildren, [seconds, restart](ParticleSystem& ps) {
    if (restart || ps.state_ == State::Stopped) {
      if (restart) ps.particles_.clear();
      ps.time_ = 0;
      ps.emitDebt_ = 0;
      ps.emitting_ = true;
    }
    ps.Advance(seconds);
    ps.state_ = State::Paused;
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isPlaying() || !particles_.empty()) return true;
  if (!withChildren) return false;
  std::vector<ParticleSystem*>& all = pool_.scratch();
  all.clear();
  gameObject->GetComponentsInChildren<ParticleSystem>(all, false);
  // Children are asked without their own children, since a nested walk would clear the scratch
  // list being read.
  return std::any_of(all.begin(), all.end(), [this](ParticleSystem* ps) { return ps != this && ps->IsAlive(false); });
}

void ParticleSystem::Update() {
  if (state_ == State::Paused) return;
  if (state_ == State::Stopped && particles_.empty()) return;
  Advance(Time::deltaTime());
}

// A dt of 0.05 runs as one step of 1/30 and one of about 0.017; zero or negative time does
// nothing.
void ParticleSystem::Advance(float dt) {
  while (dt > 0) {
    const float step = std::min(dt, kMaxStep);
    Step(step);
    dt -= step;
  }
}

void ParticleSystem::Step(float dt) {
  // Most effects fall under no gravity: they need not turn the world's down into their own space.
  Vector3 fall{0, 0, 0};
  if (gravity != 0) {
    Vector3 down{0, -1, 0};
    if (simulationSpace == SimulationSpace::Local) down = LocalDown();
    fall = down * (gravity * dt);
  }
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  // Velocity and position are worked four lanes at a time, each lane as v * keep + fall and p + v * dt alone
  // would give it. The velocity's fourth lane is the colour's red, kept as it is (r * 1 + -0 is r, bit for
  // bit); the position's fourth lane lands on the old velocity.x and is overwritten by the new velocity.
  const Lanes keeps{keep, keep, keep, 1}, falls{fall.x, fall.y, fall.z, -0.0f}, steps{dt, dt, dt, dt};
  // One pass ages, drops the dead and moves the rest; a particle is copied down only once one before it died.
  Particle* alive = particles_.data();
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    char* const at = reinterpret_cast<char*>(&p);
    const Lanes velocity = LoadLanes(at + offsetof(Particle, velocity)) * keeps + falls;
    StoreLanes(at + offsetof(Particle, position), LoadLanes(at + offsetof(Particle, position)) + velocity * steps);
    StoreLanes(at + offsetof(Particle, velocity), velocity);
    if (alive != &p) *alive = p;
    ++alive;
  }
  particles_.erase(particles_.begin() + (alive - particles_.data()), particles_.end());

  if (!emitting_) {
    if (state_ == State::Playing && particles_.empty() && !loop) state_ = State::Stopped;
    return;
  }
  const float before = time_;
  time_ += dt;
  for (const ParticleBurst& b : bursts)
    if (b.time >= before && b.time < time_)
      for (int i = 0; i < b.count; ++i) EmitOne();
  emitDebt_ += rateOverTime * dt;
  while (emitDebt_ >= 1) {
    emitDebt_ -= 1;
    EmitOne();
  }
  if (time_ >= duration) {
    if (loop) {
      time_ -= duration;
      for (const ParticleBurst& b : bursts)
        if (b.time < time_)
          for (int i = 0; i < b.count; ++i) EmitOne();
    } else {
      time_ = duration;
      emitting_ = false;
    }
  }
}

const Vector3& ParticleSystem::LocalDown() {
  const std::uint32_t version = transform->worldVersion();
  if (version != downVersion_) {
    downVersion_ = version;
    localDown_ = transform->InverseTransformDirection({0, -1, 0});
  }
  return localDown_;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

// Estimates the rate's particles over the longest lifetime plus all bursts: rate 10, lifetime 1
// and a burst of 10 give 20. The inner max keeps the clamp's bounds in order if maxParticles is
// below 1.
int ParticleSystem::ExpectedCount() const {
  int n = static_cast<int>(std::ceil(std::max(0.0f, rateOverTime * startLifetime.max)));
  for (const ParticleBurst& b : bursts) n += std::max(0, b.count);
  return std::clamp(n, 1, std::max(1, maxParticles));
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vector3 pos{0, 0, 0}, dir{0, 0, 1};
  const float u = Random01() * 2 * 3.14159265f;
  switch (shape) {
    case ParticleShape::Point:
    case ParticleShape::Sphere: {
      // A uniform z spreads directions evenly over the sphere; r is the radius of the slice at
      // that height.
      const float z = Random01() * 2 - 1, r = std::sqrt(1 - z * z);
      dir = {r * std::cos(u), r * std::sin(u), z};
      // The cube root fills the volume evenly instead of crowding the centre.
      if (shape == ParticleShape::Sphere) pos = dir * (radius * std::cbrt(Random01()));
      break;
    }
    case ParticleShape::Cone: {
      // The square root does the same for a disc's area: a draw of 0.25 lands at half the radius,
      // which encloses a quarter of the area.
      const float d = radius * std::sqrt(Random01());
      pos = {d * std::cos(u), d * std::sin(u), 0};
      const float spread = std::tan(angle * Math::Deg2Rad) * std::sqrt(Random01());
      dir = glm::normalize(Vector3(spread * std::cos(u), spread * std::sin(u), 1));
      break;
    }
    case ParticleShape::Circle:
      dir = {std::cos(u), 0, std::sin(u)};
      pos = dir * radius;
      break;
  }
  Particle p;
  p.velocity = dir * Pick(startSpeed);
  p.position = pos;
  // World particles are converted once, at birth, so they stay behind when the object moves on.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform->TransformPoint(pos);
    p.velocity = transform->TransformDirection(p.velocity);
  }
  p.color = Math::LerpColor(startColor, startColorAlt, Random01());
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  // A lifetime above zero keeps the age divisions in ColorOf and SizeOf valid.
  p.lifetime = std::max(0.01f, Pick(startLifetime));
  particles_.push_back(p);
}

// The factor starts at white, so a newborn shows its own colour; with the default endColor its
// alpha is halved at mid-life.
Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = Math::Clamp01(p.age / p.lifetime);
  const Color f = Math::LerpColor(Color::White(), endColor, t);
  return {p.color.r * f.r, p.color.g * f.g, p.color.b * f.b, p.color.a * f.a};
}

float ParticleSystem::SizeOf(const Particle& p) const { return p.size * Math::Lerp(1.0f, endSize, p.age / p.lifetime); }

float ParticleSystem::Pick(const ValueRange& r) { return r.min + (r.max - r.min) * Random01(); }

// An xorshift generator, which would stay at 0 forever if seeded with 0; hence the low bit set in
// Awake. The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
float ParticleSystem::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

ParticleSystem* AddOneShotBurst(GameObject* obj, int count, ValueRange lifetime) {
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = lifetime.max;
  ps->rateOverTime = 0;
  // The burst sits at time 0, so it fires in the first step after each rewind.
  ps->bursts = {ParticleBurst{0, count}};
  ps->startLifetime = lifetime;
  return ps;
}
