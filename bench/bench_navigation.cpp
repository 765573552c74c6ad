// Navigation at a battle's heaviest: building the mesh of a 60 x 90 arena with a few dozen blocks (done at a
// stage boundary), and 42 agents chasing a moving hero, alone and inside whole engine frames with their bodies.
// Reports time and heap allocations (Recast's and Detour's own included) per build or per frame.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/RecastAlloc.h>

#include <cmath>
#include <new>
#include <vector>

#include "bench/AllocationProbe.h"
#include "host/core/Engine.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/Navigation.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Recast and Detour allocate with malloc unless told otherwise; through operator new the counter sees them.
void* RecastAllocate(size_t size, rcAllocHint) { return ::operator new(size); }
void* DetourAllocate(size_t size, dtAllocHint) { return ::operator new(size); }
void Release(void* p) { ::operator delete(p); }
const bool kCountingInstalled = [] {
  rcAllocSetCustom(RecastAllocate, Release);
  dtAllocSetCustom(DetourAllocate, Release);
  return true;
}();

// The battle controller sets every enemy's destination each physics step.
struct Chaser : Component {
  Transform* target = nullptr;
  void FixedUpdate() override { GetComponent<NavMeshAgent>()->SetDestination(target->position()); }
};

class Arena {
 public:
  Arena() {
    root = GameObject::Create("arena");
    Block({0, 0, 45.5f}, {62, 3, 1}, 0);
    Block({0, 0, -45.5f}, {62, 3, 1}, 0);
    Block({30.5f, 0, 0}, {1, 3, 92}, 0);
    Block({-30.5f, 0, 0}, {1, 3, 92}, 0);
    for (int i = 0; i < 30; ++i) {
      const float x = -24.0f + static_cast<float>(i % 5) * 12.0f + static_cast<float>(i % 3);
      const float z = -38.0f + static_cast<float>(i / 5) * 15.0f;
      Block({x, 0, z}, {2.0f + static_cast<float>(i % 4), 2, 1.5f + static_cast<float>(i % 3) * 2}, (i % 4) * 25.0f);
    }
    source.floorMin = {-30, -45};
    source.floorMax = {30, 45};
    source.AddColliders(*root);
    hero = GameObject::Create("hero");
  }

  // Places 42 enemies on free floor, as the spawner does.
  std::vector<NavMeshAgent*> Enemies(bool withBodies) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; agents.size() < 42; ++i) {
      const Vector3 at(-27.0f + static_cast<float>(i % 10) * 6.0f, 1, -42.0f + static_cast<float>(i / 10) * 9.0f);
      if (!Physics::OverlapSphere(at, 1.5f).empty()) continue;
      GameObject* e = GameObject::Create("enemy");
      e->transform.SetPosition(at);
      auto* agent = e->AddComponent<NavMeshAgent>();
      agent->speed = 4;
      if (withBodies) {
        e->AddComponent<Rigidbody>();
        e->AddComponent<SphereCollider>()->radius = 0.5f;
        e->AddComponent<Chaser>()->target = &hero->transform;
      }
      agents.push_back(agent);
    }
    return agents;
  }

  // The hero runs a wide loop around the arena at 6 units per second.
  void MoveHero(int frame) {
    const float a = static_cast<float>(frame) * kFrame * 6.0f / 20.0f;
    hero->transform.SetPosition({20 * std::sin(a), 1, 30 * std::cos(a)});
  }

  Engine engine;
  GameObject* root = nullptr;
  GameObject* hero = nullptr;
  NavMeshSource source;

 private:
  void Block(Vector3 at, Vector3 size, float yaw) {
    GameObject* b = GameObject::Create("block", &root->transform);
    b->tag = "Wall";
    b->layer = 9;
    b->transform.SetPosition(at);
    b->transform.SetEulerAngles({0, yaw, 0});
    b->AddComponent<BoxCollider>()->size = size;
  }
};

void BM_NavMeshBuildArena(benchmark::State& state) {
  Arena arena;
  AllocationProbe probe(state, "allocs/build");
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(arena.source));
  state.SetLabel("60 x 90, 34 boxes, cell 0.3");
}
BENCHMARK(BM_NavMeshBuildArena)->Unit(benchmark::kMillisecond);

void BM_Agents42Chase(benchmark::State& state) {
  Arena arena;
  NavMesh::Build(arena.source);
  std::vector<NavMeshAgent*> agents = arena.Enemies(false);
  int frame = 0;
  auto advance = [&] {
    arena.MoveHero(frame++);
    for (NavMeshAgent* a : agents) a->SetDestination(arena.hero->transform.position());
    arena.engine.navigation->Advance(kFrame);
  };
  for (int i = 0; i < 600; ++i) advance();  // warm up: every agent placed and chasing
  AllocationProbe probe(state, "allocs/frame");
  for (auto _ : state) advance();
  state.SetLabel("navigation only");
}
BENCHMARK(BM_Agents42Chase)->Unit(benchmark::kMicrosecond);

void BM_ChaseFrame42WithBodies(benchmark::State& state) {
  Arena arena;
  NavMesh::Build(arena.source);
  arena.Enemies(true);
  int frame = 0;
  for (int i = 0; i < 600; ++i) {
    arena.MoveHero(frame++);
    arena.engine.Frame(kFrame);
  }
  AllocationProbe probe(state, "allocs/frame");
  for (auto _ : state) {
    arena.MoveHero(frame++);
    arena.engine.Frame(kFrame);
  }
  state.SetLabel("whole engine frame: physics steps, agents");
}
BENCHMARK(BM_ChaseFrame42WithBodies)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
