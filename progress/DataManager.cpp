/*
 * Loads, repairs and writes the player's saved numbers, mostly from one table that ties a store
 * key to its field, first-run value and upper limit. On Awake a store with none of the keys gets
 * the defaults and any other is mended; both paths then read the fields back from the store. From
 * there on the fields are the working copy: a change to one, such as AddMoney makes, reaches the
 * store only through a Save method that covers it.
 */
#include "progress/DataManager.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"
#include "monetisation/AdsManager.h"

namespace {
StoreTable& Saves() { return SaveStore::Default().Saves(); }

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Every saved key, with its first-run value and the largest value the game's arithmetic takes; none is negative.
struct SavedKey {
  std::string_view key;
  // A pointer to member, so that one loop can read or fill the field of whichever DataManager it
  // is given.
  int32_t DataManager::*field;
  int32_t firstRun;
  int32_t most;
};

constexpr SavedKey kSavedKeys[] = {
    {"StageIndex", &DataManager::StageIndex, 0, DataManager::kMaxStageIndex},
    {"AttackLevel", &DataManager::AttackLevel, 0, DataManager::kMaxAttackLevel},
    {"HPLevel", &DataManager::HPLevel, 0, DataManager::kMaxHPLevel},
    {"SPLevel", &DataManager::SPLevel, 0, DataManager::kMaxSPLevel},
    {"Money", &DataManager::Money, 10, kMaxInt},
    {"TutoCount", &DataManager::TutoCount, 0, kMaxInt},
    {"RV_totalCount", &DataManager::RV_totalCount, 0, kMaxInt},
    {"IS_totalCount", &DataManager::IS_totalCount, 0, kMaxInt},
};

enum class Fault { None, Missing, NotAnInteger, OutOfRange };

// A key's value brought into its range, what was wrong with it, and the integer that was stored.
struct Loaded {
  int32_t value;
  Fault fault;
  int64_t stored;
};

Loaded Load(const StoreTable& saves, const SavedKey& k) {
  const std::optional<int64_t> stored = saves.GetInteger(k.key);
  // An empty result covers both an absent key and one that holds something else. HasKey tells them
  // apart for the log; the value is the first-run one in both cases.
  if (!stored) return {k.firstRun, saves.HasKey(k.key) ? Fault::NotAnInteger : Fault::Missing, 0};
  // Clamped in 64 bits before narrowing: a stored Money of 5000000000 becomes 2147483647 instead
  // of wrapping, and -3 becomes 0.
  const int64_t kept = std::clamp<int64_t>(*stored, 0, k.most);
  return {static_cast<int32_t>(kept), kept == *stored ? Fault::None : Fault::OutOfRange, *stored};
}

void Write(StoreTable& saves, const DataManager& data, std::initializer_list<std::string_view> keys) {
  // Room for one entry per table row, so `keys` must not yield more matches than that. A name that
  // is not in the table is skipped without a log line.
  std::array<std::pair<std::string_view, int32_t>, std::size(kSavedKeys)> values;
  std::size_t n = 0;
  for (std::string_view key : keys)
    for (const SavedKey& k : kSavedKeys)
      if (k.key == key) values[n++] = {k.key, data.*k.field};
  saves.SetInts(std::span(values.data(), n));
}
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
    if (AdsManager* ads = AdsManager::instance) {
      ads->LoadRewardedAdAtFirst();
      ads->LoadBannerAtFirst();
    }
    isBannerOn = false;
  }
  // A later copy comes here too, although it has just asked for its own destruction, and fills its
  // own fields.
  const StoreTable& saves = Saves();
  // A single known key is enough to make this an existing save. Its gaps are then mended one by
  // one, so that a key added to the table later does not reset old progress.
  const bool firstRun = std::none_of(std::begin(kSavedKeys), std::end(kSavedKeys),
                                     [&saves](const SavedKey& k) { return saves.HasKey(k.key); });
  if (firstRun) {
    SetDefaultSetting();
    SaveData();
  } else {
    MendSave();
  }
  LoadData();
}

void DataManager::MendSave() {
  StoreTable& saves = Saves();
  std::array<std::pair<std::string_view, int32_t>, std::size(kSavedKeys)> mended;
  std::size_t n = 0;
  std::string missing;
  for (const SavedKey& k : kSavedKeys) {
    const Loaded loaded = Load(saves, k);
    // Sound values are left out, so the write at the end carries only mended keys.
    if (loaded.fault == Fault::None) continue;
    mended[n++] = {k.key, loaded.value};
    const std::string key(k.key);
    // Absent keys are gathered into one line logged after the loop; the other faults get a line
    // each.
    if (loaded.fault == Fault::Missing)
      missing += (missing.empty() ? "" : ", ") + key;
    else if (loaded.fault == Fault::NotAnInteger)
      Log::Line("saved " + key + " is not an integer: set to " + std::to_string(loaded.value));
    else
      Log::Line("saved " + key + " " + std::to_string(loaded.stored) + " is outside 0 to " + std::to_string(k.most) +
                ": clamped to " + std::to_string(loaded.value));
  }
  if (!missing.empty()) Log::Line("saved progress lacks " + missing + ": given their first-run values");
  saves.SetInts(std::span(mended.data(), n));
}

void DataManager::OnDisable() {
  Tweens::KillAll();
  Tweens::Clear();
}

void DataManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the copy that stays.
  if (instance == this) instance = nullptr;
}

void DataManager::SaveData() {
  Write(Saves(), *this,
        {"StageIndex", "AttackLevel", "HPLevel", "SPLevel", "Money", "TutoCount", "RV_totalCount", "IS_totalCount"});
}

void DataManager::LoadData() {
  // Brought into range here too: a store that could not take the mended values still holds the faulty ones.
  const StoreTable& saves = Saves();
  for (const SavedKey& k : kSavedKeys) this->*k.field = Load(saves, k).value;
}

void DataManager::SaveUpgrade() { Write(Saves(), *this, {"AttackLevel", "HPLevel", "SPLevel"}); }

void DataManager::SaveRVIS() { Write(Saves(), *this, {"RV_totalCount", "IS_totalCount"}); }

void DataManager::SaveMoney() { Saves().SetInt("Money", Money); }

void DataManager::SaveTuto() { Saves().SetInt("TutoCount", TutoCount); }

void DataManager::SavePurchase() { Write(Saves(), *this, {"AttackLevel", "HPLevel", "SPLevel", "Money"}); }

void DataManager::AddMoney(int64_t coins) {
  // The sum is made in 64 bits, then clamped: 2147483000 + 1000 gives 2147483647, and 5 - 20 gives
  // 0.
  Money = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Money} + coins, 0, kMaxInt));
}

// Changes the fields only; the store keeps its old values until SaveData runs.
void DataManager::SetDefaultSetting() {
  StageIndex = 0;
  AttackLevel = 0;
  HPLevel = 0;
  SPLevel = 0;
  RV_totalCount = 0;
  Money = 10;
  TutoCount = 0;
}
