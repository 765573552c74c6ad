// The heaviest moment of each of the archer, mage and spear bosses at stage 40, on the real battle scene at the
// boss small stage with an immortal hero and boss: the archer's ultimate with its volleys and the rest of its
// cycle in flight, the mage's big meteor with its hops while the quake lanes burst, the spear's whirlwind with its
// sparks. Each boss is held at that moment (its SP bar kept full, or its skills kept open) for every measured
// frame, after a warm-up in which every pool it uses has been filled.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "bench/AllocationProbe.h"
#include "bench/BattleFight.h"
#include "bosses/BossArcher.h"
#include "bosses/BossMage.h"
#include "bosses/BossSpear.h"
#include "content/bosses/BossTemplates.h"
#include "host/scene/GameObject.h"

namespace {
constexpr int kStage40 = 39;

using Hold = std::function<void(BossMove&)>;

[[gnu::noinline]] void PlayMeasuredFrames(benchmark::State& state, Engine& engine, BossMove& boss, const Hold& hold) {
  for (auto _ : state) {
    hold(boss);
    engine.Frame(kFightFrame);
  }
}

void BossFrame(benchmark::State& state, int kind, const Hold& hold) {
  BattleFight fight(kStage40, 0);
  Engine& engine = fight.engine();
  GameManager& gm = *GameManager::instance;
  const Prefab wanted = BossTemplates().at(static_cast<std::size_t>(kind));
  gm.BossTemplate.assign(gm.BossTemplate.size(), wanted);
  gm.StageSmallIndex = 3;
  gm.NextStageReady();
  for (int i = 0; i < 60 * 10 && engine.time.timeScale > 0; ++i) engine.Frame(kFightFrame);
  for (int i = 0; i < 60 * 10 && engine.time.timeScale == 0; ++i) engine.Frame(kFightFrame);
  BossMove* boss = gm.BossTemp ? gm.BossTemp->GetComponent<BossMove>() : nullptr;
  if (!boss) {
    state.SkipWithError("no boss");
    return;
  }
  boss->MaxHP = boss->CurHP = 1e7f;
  PlayerMove::instance->MaxHP = PlayerMove::instance->CurHP = 1e9f;
  for (int i = 0; i < 60 * 20; ++i) {
    hold(*boss);
    engine.Frame(kFightFrame);
  }
  {
    AllocationProbe probe(state);
    PlayMeasuredFrames(state, engine, *boss, hold);
  }
  state.counters["peak MB"] = double(AllocationCounter::PeakBytes()) / (1024.0 * 1024.0);
}

// The SP bar kept full: the special skill at every decision.
void FullSP(BossMove& boss) { boss.CurSP = boss.MaxSP; }

void BM_ArcherUltimateFrame(benchmark::State& state) { BossFrame(state, 1, FullSP); }
void BM_SpearWhirlwindFrame(benchmark::State& state) { BossFrame(state, 3, FullSP); }

// The meteor first, then the quake while its small meteors hop, in turn.
void BM_MageMeteorAndQuakeFrame(benchmark::State& state) {
  BossFrame(state, 2, [](BossMove& b) {
    auto& mage = static_cast<BossMage&>(b);
    mage.CurSP = 0;
    mage.IsSkillOK[2] = false;
    mage.IsSkillOK[0] = true;
    mage.IsSkillOK[1] = mage.MeteorSkillReady && mage.MeteorSkillReady->activeSelf();
  });
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* frames = std::getenv("SLASHBOUND_BENCH_FRAMES");
  for (auto* b : {benchmark::RegisterBenchmark("BM_ArcherUltimateFrame", BM_ArcherUltimateFrame),
                  benchmark::RegisterBenchmark("BM_MageMeteorAndQuakeFrame", BM_MageMeteorAndQuakeFrame),
                  benchmark::RegisterBenchmark("BM_SpearWhirlwindFrame", BM_SpearWhirlwindFrame)}) {
    b->Unit(benchmark::kMicrosecond);
    if (frames) b->Iterations(std::atoi(frames));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
