#pragma once
// The player's progress, kept for the whole run: the saved levels, coins and counters, the monster table,
// and the hero's health carried between the small stages of one battle.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "progress/CSVReader.h"

class Material;

// The largest level whose lobby price, step x L x L + 10, is still a 32-bit number.
constexpr int32_t LargestPricedLevel(int64_t step) {
  int64_t level = 0;
  while (step * (level + 1) * (level + 1) + 10 <= std::numeric_limits<int32_t>::max()) ++level;
  return static_cast<int32_t>(level);
}

class DataManager : public Component {
 public:
  // Per-character movement constants.
  struct PlayerData {
    float MaxSpeed = 10;
    float Accelerate = 1;
    float Friction = 0.1f;
    float CannotMoveTimer = 0.3f;
    int32_t BulletIndex = 0;
  };

  static inline DataManager* instance = nullptr;

  // The largest stage whose battle money stays within 32 bits where it grows most: a battle pays at most
  // 40 + 41 + 42 kills of StageIndex + 10 coins and a boss bonus of StageIndex x 100, and the best reward box
  // holds 180 % of that. A boss beaten at this stage does not advance it.
  static constexpr int32_t kMostKillsInABattle = 40 + 41 + 42;
  static constexpr int32_t kMaxStageIndex =
      (std::numeric_limits<int32_t>::max() / 180 - kMostKillsInABattle * 10) / (kMostKillsInABattle + 100);
  // The lobby sells no level beyond these.
  static constexpr int32_t kMaxAttackLevel = LargestPricedLevel(4);
  static constexpr int32_t kMaxHPLevel = LargestPricedLevel(8);
  static constexpr int32_t kMaxSPLevel = LargestPricedLevel(25);

  std::vector<CSVRow> MonsterCSV;
  std::vector<std::shared_ptr<Material>> armorMaterial;
  bool isBannerOn = false;
  std::vector<PlayerData> PlayerDatas;
  float LastCurHP = 0;
  int32_t EnemyNum = 0;
  int32_t StageIndex = 0;
  int32_t AttackLevel = 0;
  int32_t HPLevel = 0;
  int32_t SPLevel = 0;
  int32_t Money = 0;
  int32_t TutoCount = 0;
  int32_t RV_totalCount = 0;
  int32_t IS_totalCount = 0;

  // The first copy stays for the run; a later one destroys itself. Either way the save is read.
  void Awake() override;
  // The app is closing: no tween may outlive it.
  void OnDisable() override;
  void OnDestroy() override;

  void SaveData();
  void LoadData();
  void SaveUpgrade();
  void SaveRVIS();
  void SaveMoney();
  void SaveTuto();
  // A lobby purchase: the three levels and the purse together, so that no crash keeps a level without its
  // price or takes the price without the level.
  void SavePurchase();
  void SetDefaultSetting();
  // Adds coins (or takes them, when negative), the purse staying within 0 and the 32-bit maximum.
  void AddMoney(int64_t coins);

 private:
  // A store that lacks some keys gets their first-run values, and a value out of its key's range is brought
  // into it; what was mended is written back at once, with one log line per fault.
  void MendSave();
};
