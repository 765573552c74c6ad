// The tween engine: advancing many running tweens, and the churn of short tweens and sequences that fire and
// finish. Reports time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationProbe.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"
#include "host/tweens/TweenEngine.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// 2,500 objects with four endless back-and-forth tweens each: move, scale, rotate and a float.
void BM_Advance10000Tweens(benchmark::State& state) {
  Engine engine;
  std::vector<float> fills(2500, 0.0f);
  for (int i = 0; i < 2500; ++i) {
    Transform* t = &GameObject::Create("o")->transform;
    const float d = 0.5f + 0.001f * static_cast<float>(i);
    LocalMoveXTo(t, 3, d).SetLoops(-1, LoopType::Yoyo);
    ScaleTo(t, 2, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
    LocalRotateTo(t, {0, 180, 0}, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    float* fill = &fills[static_cast<std::size_t>(i)];
    Tweens::To([fill] { return *fill; }, [fill](float v) { *fill = v; }, 1, d).SetLoops(-1, LoopType::Restart);
  }
  TweenEngine& tweens = *engine.tweens;
  for (int i = 0; i < 10; ++i) tweens.Advance(kFrame, kFrame);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  AllocationProbe probe(state);
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

// Per frame: 100 one-frame tweens with a completion callback are made, advanced and finished.
void BM_CreateAndComplete100Tweens(benchmark::State& state) {
  Engine engine;
  Transform* t = &GameObject::Create("o")->transform;
  int completed = 0;
  auto frame = [&] {
    for (int i = 0; i < 100; ++i) LocalMoveYTo(t, 1, kFrame).OnComplete([&completed] { ++completed; });
    engine.tweens->Advance(kFrame, kFrame);
  };
  for (int i = 0; i < 10; ++i) frame();
  AllocationProbe probe(state);
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_CreateAndComplete100Tweens)->Unit(benchmark::kMicrosecond);

// Per frame: 10 sequences (fade, interval, fade, callback) of one frame each are built and finished.
void BM_BuildAndFinish10Sequences(benchmark::State& state) {
  Engine engine;
  float alpha = 0;
  int calls = 0;
  auto fade = [&alpha](float to) {
    return Tweens::To([&alpha] { return alpha; }, [&alpha](float v) { alpha = v; }, to, kFrame / 4);
  };
  auto frame = [&] {
    for (int i = 0; i < 10; ++i) {
      Sequence s = Tweens::Sequence();
      s.Append(fade(1)).AppendInterval(kFrame / 4).Append(fade(0)).AppendCallback([&calls] { ++calls; });
    }
    engine.tweens->Advance(kFrame, kFrame);
  };
  for (int i = 0; i < 10; ++i) frame();
  AllocationProbe probe(state);
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_BuildAndFinish10Sequences)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
