// A frame of the wave fight at its heaviest, and how its cost grows with the wave: the real battle scene,
// with the hero standing and slashing in the middle of the wave (kept alive so that the fight goes on).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/AllocationProbe.h"
#include "battle/GameManager.h"
#include "content/GameScenes.h"
#include "enemies/ObjectStatus.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "player/PlayerMove.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Opens the battle at a stage and plays the flow up to the fight, as a player pressing start would.
class Fight {
 public:
  Fight(int stageIndex, int waveSize) {
    folder_ = std::filesystem::temp_directory_path() / ("slashbound-bench-" + std::to_string(stageIndex));
    std::filesystem::remove_all(folder_);
    SaveStore::CloseDefault();
    DataFolder::SetOverride(folder_);
    StoreTable& saves = SaveStore::Default().Saves();
    saves.SetInt("StageIndex", stageIndex);
    saves.SetInt("TutoCount", 3);
    saves.SetInt("Money", 10);
    RegisterGameScenes(engine_.scenes);
    SceneManager::LoadScene(FirstSceneName());
    engine_.Frame(kFrame);
    GameManager::instance->PressStartBtn();
    for (int i = 0; i < 60 * 30 && !Fighting(); ++i) engine_.Frame(kFrame);
    // The third wave's size from the start, and an immortal hero and wave, so that the densest moment lasts
    // and each case keeps the size it names.
    GameManager::instance->EnemyBulletSpawnManage(waveSize);
    PlayerMove::instance->MaxHP = PlayerMove::instance->CurHP = 1e9f;
    for (GameObject* enemy : GameManager::instance->EnemyList)
      if (auto* status = enemy->GetComponent<ObjectStatus>()) status->MaxHP = status->CurHP = 1e9f;
    // Ten seconds of it before measuring, so that pools and free lists have grown to what the fight needs.
    for (int i = 0; i < 600; ++i) engine_.Frame(kFrame);
  }
  ~Fight() {
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
    std::filesystem::remove_all(folder_);
  }
  bool Fighting() const {
    return GameManager::instance && GameManager::instance->EnemyCount > 0 && engine_.time.timeScale > 0;
  }
  Engine& engine() { return engine_; }
  int enemies() const { return GameManager::instance ? GameManager::instance->EnemyCount : 0; }

 private:
  std::filesystem::path folder_;
  Engine engine_;
};

// Out of line so that a profiler can be told to count only the measured frames.
[[gnu::noinline]] void PlayMeasuredFrames(benchmark::State& state, Engine& engine) {
  for (auto _ : state) engine.Frame(kFrame);
}

void RunFight(benchmark::State& state, int stageIndex, int waveSize) {
  Fight fight(stageIndex, waveSize);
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

// 42 enemies of mixed kinds (the third wave of stage 141), its saws and crossbows, bullets and markings as they come.
void BM_DensestWaveFrame(benchmark::State& state) { RunFight(state, 141, 42); }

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
  for (auto* b : {benchmark::RegisterBenchmark("BM_DensestWaveFrame", BM_DensestWaveFrame),
                  benchmark::RegisterBenchmark("BM_WaveFrameBySize", BM_WaveFrameBySize)->Arg(5)->Arg(10)->Arg(20)->Arg(40)}) {
    b->Unit(benchmark::kMicrosecond);
    if (frames) b->Iterations(std::atoi(frames));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
