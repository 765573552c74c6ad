// A frame of the wave fight at its heaviest, and how its cost grows with the wave: the real battle scene,
// with the hero standing and slashing in the middle of the wave (kept alive so that the fight goes on).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AllocationProbe.h"
#include "bench/BattleFight.h"

namespace {
// Out of line so that a profiler can be told to count only the measured frames.
[[gnu::noinline]] void PlayMeasuredFrames(benchmark::State& state, Engine& engine) {
  for (auto _ : state) engine.Frame(kFightFrame);
}

void RunFight(benchmark::State& state, int stageIndex, int waveSize) {
  BattleFight fight(stageIndex, waveSize);
  const double scaledStart = fight.engine().time.scaledTime;
  {
    AllocationProbe probe(state);
    PlayMeasuredFrames(state, fight.engine());
  }
  state.counters["enemies"] = fight.enemies();
  state.counters["fixed steps/frame"] =
      (fight.engine().time.scaledTime - scaledStart) / TimeState::kFixedDelta / double(state.iterations());
  state.counters["peak MB"] = double(AllocationCounter::PeakBytes()) / (1024.0 * 1024.0);
}

void BM_DensestWaveFrame(benchmark::State& state) { RunFight(state, kDensestStage, kDensestWave); }

// Waves of 5, 10, 20 and 40 at the stage that sends them first (StageIndex / 4 + 5).
void BM_WaveFrameBySize(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  RunFight(state, (size - 5) * 4, size);
}
}  // namespace

// SLASHBOUND_BENCH_FRAMES fixes the number of measured frames, so that instruction counts of two builds
// (under callgrind) cover the same moments of the fight.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* frames = std::getenv("SLASHBOUND_BENCH_FRAMES");
  for (auto* b :
       {benchmark::RegisterBenchmark("BM_DensestWaveFrame", BM_DensestWaveFrame),
        benchmark::RegisterBenchmark("BM_WaveFrameBySize", BM_WaveFrameBySize)->Arg(5)->Arg(10)->Arg(20)->Arg(40)}) {
    b->Unit(benchmark::kMicrosecond);
    if (frames) b->Iterations(std::atoi(frames));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
