#include "progress/DataManager.h"

#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"

namespace {
StoreTable& Saves() { return SaveStore::Default().Saves(); }
}  // namespace

void DataManager::Awake() {
  if (instance) {
    Destroy(gameObject);
  } else {
    DontDestroyOnLoad(gameObject);
    instance = this;
    // The front end already runs at 60 frames per second without vertical sync, and the pointer is the first
    // touch only, so there is nothing to switch here.
    MonsterCSV = CSVReader::Read("MonsterCSV");
    // The advert facade's first rewarded advert and banner are requested here (LoadRewardedAdAtFirst,
    // LoadBannerAtFirst) once the facade exists.
    isBannerOn = false;
  }
  if (!Saves().HasKey("StageIndex")) {
    SetDefaultSetting();
    SaveData();
  }
  LoadData();
}

void DataManager::OnDisable() {
  Tweens::KillAll();
  Tweens::Clear();
}

void DataManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DataManager::SaveData() {
  StoreTable& s = Saves();
  s.SetInt("StageIndex", StageIndex);
  s.SetInt("AttackLevel", AttackLevel);
  s.SetInt("HPLevel", HPLevel);
  s.SetInt("SPLevel", SPLevel);
  s.SetInt("Money", Money);
  s.SetInt("TutoCount", TutoCount);
  s.SetInt("RV_totalCount", RV_totalCount);
  s.SetInt("IS_totalCount", IS_totalCount);
}

void DataManager::LoadData() {
  const StoreTable& s = Saves();
  StageIndex = s.GetInt("StageIndex");
  AttackLevel = s.GetInt("AttackLevel");
  HPLevel = s.GetInt("HPLevel");
  SPLevel = s.GetInt("SPLevel");
  Money = s.GetInt("Money");
  TutoCount = s.GetInt("TutoCount");
  RV_totalCount = s.GetInt("RV_totalCount");
  IS_totalCount = s.GetInt("IS_totalCount");
}

void DataManager::SaveUpgrade() {
  StoreTable& s = Saves();
  s.SetInt("AttackLevel", AttackLevel);
  s.SetInt("HPLevel", HPLevel);
  s.SetInt("SPLevel", SPLevel);
}

void DataManager::SaveRVIS() {
  StoreTable& s = Saves();
  s.SetInt("RV_totalCount", RV_totalCount);
  s.SetInt("IS_totalCount", IS_totalCount);
}

void DataManager::SaveMoney() { Saves().SetInt("Money", Money); }

void DataManager::SaveTuto() { Saves().SetInt("TutoCount", TutoCount); }

void DataManager::SetDefaultSetting() {
  StageIndex = 0;
  AttackLevel = 0;
  HPLevel = 0;
  SPLevel = 0;
  RV_totalCount = 0;
  Money = 10;
  TutoCount = 0;
}
