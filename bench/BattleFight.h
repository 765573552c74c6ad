#pragma once
// The battle scene played up to the fight at a stage, with a wave of a chosen size that lasts: an immortal
// hero standing and slashing in the middle of an immortal wave. Shared by the benchmarks that measure a
// frame of the fight (its update, its drawing).
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/GameManager.h"
#include "content/GameScenes.h"
#include "content/battle/BattleScene.h"
#include "enemies/ObjectStatus.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "player/PlayerMove.h"

constexpr float kFightFrame = 1.0f / 60.0f;

// Opens the battle at a stage and plays the flow up to the fight, as a player pressing start would.
class BattleFight {
 public:
  // The screen is the UI's reference size unless given (a drawn fight lays its UI out for its window).
  BattleFight(int stageIndex, int waveSize, ScreenState screen = {}) {
    engine_.screen = screen;
    // A folder of this run's own: two benchmarks running at once must not play each other's saved fight.
    std::string name = (std::filesystem::temp_directory_path() / "slashbound-bench-XXXXXX").string();
    // Without one the fight would play on the player's own save: stop instead.
    if (!::mkdtemp(name.data())) {
      std::fprintf(stderr, "no temporary folder for the benchmark's save in %s\n", name.c_str());
      std::exit(1);
    }
    folder_ = name;
    SaveStore::CloseDefault();
    DataFolder::SetOverride(folder_);
    StoreTable& saves = SaveStore::Default().Saves();
    saves.SetInt("StageIndex", stageIndex);
    saves.SetInt("TutoCount", 3);
    saves.SetInt("Money", 10);
    RegisterGameScenes(engine_.scenes);
    // Straight into the battle: the app itself opens at the splash.
    SceneManager::LoadScene(kBattleSceneName);
    engine_.Frame(kFightFrame);
    GameManager::instance->PressStartBtn();
    for (int i = 0; i < 60 * 30 && !Fighting(); ++i) engine_.Frame(kFightFrame);
    // The wave's size from the start, and an immortal hero and wave, so that the densest moment lasts
    // and each case keeps the size it names.
    GameManager::instance->EnemyBulletSpawnManage(waveSize);
    PlayerMove::instance->MaxHP = PlayerMove::instance->CurHP = 1e9f;
    for (GameObject* enemy : GameManager::instance->EnemyList)
      if (auto* status = enemy->GetComponent<ObjectStatus>()) status->MaxHP = status->CurHP = 1e9f;
    // Ten seconds of it before measuring, so that pools and free lists have grown to what the fight needs.
    for (int i = 0; i < 600; ++i) engine_.Frame(kFightFrame);
  }
  BattleFight(const BattleFight&) = delete;
  BattleFight& operator=(const BattleFight&) = delete;
  ~BattleFight() {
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

// The densest wave: 42 enemies of mixed kinds (the third wave of stage 141), its saws and crossbows,
// bullets and markings as they come.
constexpr int kDensestStage = 141, kDensestWave = 42;
