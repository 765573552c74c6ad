#pragma once
// The player's progress, kept for the whole run: the saved levels, coins and counters, the monster table,
// and the hero's health carried between the small stages of one battle.
#include <cstdint>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "progress/CSVReader.h"

class Material;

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
  void SetDefaultSetting();
};
