// The engine's frame loop and routine resumption in steady state: time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationProbe.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Components doing the little work a typical behaviour does in each hook.
struct Mover : Component {
  float speed = 1;
  void Update() override { transform->localPosition.x += speed * Time::deltaTime(); }
};
struct Steerer : Component {
  void FixedUpdate() override { transform->localPosition.z += 0.01f; }
};
struct Follower : Component {
  void LateUpdate() override { transform->localRotation = Math::Euler(0, transform->localPosition.x, 0); }
};
// Overrides no hook, so it adds to the number of components but brings no work of its own.
struct Idle : Component {};

// Its routine never finishes, so the number of waiting routines stays the same through the
// measurement.
struct Waiter : Component {
  Routine Loop(float seconds) {
    while (true) co_await WaitForSeconds{seconds};
  }
};

void BM_FrameLoop2000Components(benchmark::State& state) {
  Engine engine;
  // 500 objects with four components each make the 2000 of the name.
  for (int i = 0; i < 500; ++i) {
    GameObject* o = GameObject::Create("obj");
    o->AddComponent<Mover>();
    o->AddComponent<Steerer>();
    o->AddComponent<Follower>();
    o->AddComponent<Idle>();
  }
  for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // warm up: Start, lists, accumulators
  // Made after the warm-up because its constructor takes the starting count. It is destroyed
  // before the engine, which was declared earlier, so the engine's teardown stays out of the
  // result.
  AllocationProbe probe(state);
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(BM_FrameLoop2000Components)->Unit(benchmark::kMicrosecond);

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
  Engine engine;
  // 100 waiters with 100 routines each give the 10000 of the name.
  for (int i = 0; i < 100; ++i) {
    Waiter* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    for (int k = 0; k < 100; ++k) w->StartCoroutine(w->Loop(0.0f));  // due every frame
  }
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  // Reports how many routines are really running, so a run that lost some would show it.
  state.counters["routines"] = static_cast<double>(engine.routines.running());
  AllocationProbe probe(state);
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_StartAndEndRoutines(benchmark::State& state) {
  struct Once : Component {
    Routine Short() { co_await NextFrame{}; }
  };
  Engine engine;
  Once* o = GameObject::Create("once")->AddComponent<Once>();
  // Warms up with one routine per frame, fewer than the 100 at once of the timed loop.
  for (int i = 0; i < 10; ++i) {
    o->StartCoroutine(o->Short());
    engine.Frame(kFrame);
  }
  AllocationProbe probe(state);
  for (auto _ : state) {
    // One iteration covers 100 starts and a frame, so the reported time and allocations are for
    // the whole batch, not for one routine.
    for (int i = 0; i < 100; ++i) o->StartCoroutine(o->Short());
    engine.Frame(kFrame);
  }
}
BENCHMARK(BM_StartAndEndRoutines)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
