// The physics step at a battle's heaviest: 60 dynamic bodies, 100 static walls and blocks, 400 pooled
// triggers of which 60 are out, riding on their owners. Reports the cost of one step (sync, broad and narrow
// phase, solver, write-back, event dispatch) and heap allocations per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationProbe.h"
#include "host/core/Engine.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kStep = 0.02f;

struct Hits : Component {
  int count = 0;
  void OnTriggerEnter(Collider&) override { ++count; }
  void OnCollisionEnter(const Collision&) override { ++count; }
};

class Battle {
 public:
  Battle() {
    // Border walls and a grid of blocks on layer 9.
    auto wall = [&](Vector3 at, Vector3 size, float yaw) {
      GameObject* w = GameObject::Create("wall");
      w->tag = "Wall";
      w->layer = 9;
      w->transform.SetPosition(at);
      w->transform.SetEulerAngles({0, yaw, 0});
      w->AddComponent<BoxCollider>()->size = size;
    };
    wall({0, 0, 45.5f}, {62, 3, 1}, 0);
    wall({0, 0, -45.5f}, {62, 3, 1}, 0);
    wall({30.5f, 0, 0}, {1, 3, 92}, 0);
    wall({-30.5f, 0, 0}, {1, 3, 92}, 0);
    for (int i = 0; i < 96; ++i)
      wall({-27.0f + (i % 8) * 7.7f, 0, -40.0f + (i / 8) * 7.3f}, {1.2f, 2, 1.2f}, (i % 3) * 30.0f);

    for (int i = 0; i < 60; ++i) {
      GameObject* e = GameObject::Create("enemy");
      e->tag = "AI";
      e->transform.SetPosition({-26.0f + (i % 10) * 5.6f, 1, -38.0f + (i / 10) * 13.0f});
      e->AddComponent<SphereCollider>()->radius = 0.6f;
      bodies.push_back(e->AddComponent<Rigidbody>());
      e->AddComponent<Hits>();
      // Pooled attack volumes: made once, parented to their owner, mostly switched off.
      for (int k = 0; k < 6; ++k) MakeTrigger(&e->transform, k == 0);
      enemies.push_back(e);
    }
    for (int i = 0; i < 400 - 60 * 6; ++i) MakeTrigger(nullptr, false);
  }

  // The game gives every body a velocity each step; here they wander and turn now and then.
  void Steer(int step) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const float a = 0.37f * static_cast<float>(i) + 0.01f * static_cast<float>(step);
      bodies[i]->velocity = {4 * std::sin(a), 0, 4 * std::cos(a)};
      enemies[i]->transform.SetEulerAngles({0, a * 57.29578f, 0});
    }
  }

  void Step(int step) {
    Steer(step);
    engine.physics->Step(kStep);
    engine.physics->DispatchEvents();
  }

  Engine engine;
  std::vector<Rigidbody*> bodies;
  std::vector<GameObject*> enemies;
  std::vector<GameObject*> pool;

 private:
  void MakeTrigger(Transform* owner, bool active) {
    GameObject* t = GameObject::Create("attack", owner);
    t->transform.localPosition = {0, 0, 1.5f};
    auto* c = t->AddComponent<BoxCollider>();
    c->size = {2, 1, 1};
    c->isTrigger = true;
    t->AddComponent<Hits>();
    t->SetActive(active);
    pool.push_back(t);
  }
};

void BM_PhysicsStepBattle(benchmark::State& state) {
  Battle battle;
  int step = 0;
  for (; step < 200; ++step) battle.Step(step);  // warm up the world's buffers
  AllocationProbe probe(state, "allocs/step");
  for (auto _ : state) battle.Step(step++);
}
BENCHMARK(BM_PhysicsStepBattle)->Unit(benchmark::kMicrosecond);

// The same, while 20 enemies swap the attack volume they have out before every step.
void BM_PhysicsStepWithPoolSwitching(benchmark::State& state) {
  Battle battle;
  int step = 0;
  std::size_t next = 0;
  auto swap = [&] {
    for (int k = 0; k < 20; ++k) {
      const std::size_t i = next++;
      Transform& owner = battle.enemies[i % battle.enemies.size()]->transform;
      const int out = static_cast<int>((i / battle.enemies.size()) % 6);
      owner.GetChild(out)->gameObject->SetActive(false);
      owner.GetChild((out + 1) % 6)->gameObject->SetActive(true);
    }
  };
  for (; step < 200; ++step) {
    swap();
    battle.Step(step);
  }
  AllocationProbe probe(state, "allocs/step");
  for (auto _ : state) {
    swap();
    battle.Step(step++);
  }
}
BENCHMARK(BM_PhysicsStepWithPoolSwitching)->Unit(benchmark::kMicrosecond);

// Game-side queries: each brings moved colliders into the world first.
void BM_PhysicsQueries(benchmark::State& state) {
  Battle battle;
  for (int step = 0; step < 50; ++step) battle.Step(step);
  std::vector<Collider*> found;
  found.reserve(64);
  RaycastHit hit;
  AllocationProbe probe(state, "allocs/step");
  float a = 0;
  for (auto _ : state) {
    a += 0.1f;
    benchmark::DoNotOptimize(Physics::Raycast({0, 1, 0}, {std::sin(a), 0, std::cos(a)}, hit, 100, 512));
    Physics::OverlapSphere({std::sin(a) * 20, 0, std::cos(a) * 30}, 2.5f, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.SetLabel("one ray cast + one overlap sphere");
}
BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
