// A frame of the knight boss's fight at stage 20, with every skill in rotation: the real battle scene at the
// boss small stage, an immortal hero standing and slashing at an immortal boss. The boss has run half a minute
// of its cycle before measuring (the sweep, the charge, the push waves and the falling hole with its field
// have all been used), so that pools and free lists have grown to what the fight needs.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AllocationProbe.h"
#include "bench/BattleFight.h"
#include "bosses/BossKnight.h"
#include "content/bosses/BossTemplates.h"

namespace {
constexpr int kStage20 = 19;

[[gnu::noinline]] void PlayMeasuredFrames(benchmark::State& state, Engine& engine) {
  for (auto _ : state) engine.Frame(kFightFrame);
}

void BM_KnightBossFrame(benchmark::State& state) {
  BattleFight fight(kStage20, 0);
  Engine& engine = fight.engine();
  GameManager& gm = *GameManager::instance;
  // Stage 20 is the spear boss's turn in the cycle: the knight is called in its place.
  gm.BossTemplate.assign(gm.BossTemplate.size(), KnightBossTemplate());
  gm.StageSmallIndex = 3;
  gm.NextStageReady();
  // Through the frozen count-in into the fight; the hero comes back with the health it cleared the wave with.
  for (int i = 0; i < 60 * 10 && engine.time.timeScale > 0; ++i) engine.Frame(kFightFrame);
  for (int i = 0; i < 60 * 10 && engine.time.timeScale == 0; ++i) engine.Frame(kFightFrame);
  auto* boss = gm.BossTemp ? gm.BossTemp->GetComponent<BossKnight>() : nullptr;
  if (!boss) {
    state.SkipWithError("no boss");
    return;
  }
  boss->MaxHP = boss->CurHP = 1e7f;
  PlayerMove::instance->MaxHP = PlayerMove::instance->CurHP = 1e9f;
  for (int i = 0; i < 60 * 30; ++i) engine.Frame(kFightFrame);
  {
    AllocationProbe probe(state);
    PlayMeasuredFrames(state, engine);
  }
  // Counted so that a run that stopped fighting shows.
  state.counters["boss HP lost/frame"] = double(1e7f - boss->CurHP) / double(state.iterations());
  state.counters["peak MB"] = double(AllocationCounter::PeakBytes()) / (1024.0 * 1024.0);
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  auto* b = benchmark::RegisterBenchmark("BM_KnightBossFrame", BM_KnightBossFrame)->Unit(benchmark::kMicrosecond);
  if (const char* frames = std::getenv("SLASHBOUND_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
