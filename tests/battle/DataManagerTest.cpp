#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "content/battle/BattleScene.h"
#include "content/battle/ProgressObject.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"
#include "host/ui/RectTransform.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {
const char* const kKeys[] = {"StageIndex", "AttackLevel", "HPLevel",       "SPLevel",
                             "Money",      "TutoCount",   "RV_totalCount", "IS_totalCount"};

// A scene holding only the progress store, on a save store of its own.
class ProgressScene : public testing::Test {
 protected:
  ProgressScene() {
    DataFolder::SetOverride(folder_.Path());
    SaveStore::CloseDefault();
  }
  ~ProgressScene() override {
    world_.reset();
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }
  StoreTable& saves() { return SaveStore::Default().Saves(); }
  void Open() {
    world_ = std::make_unique<TestWorld>();
    world_->RegisterScene("Progress", [] { BuildDataManager(); });
    world_->Open("Progress");
  }

  TempFolder folder_;
  std::unique_ptr<TestWorld> world_;
};

TEST_F(ProgressScene, FirstRunSavesEveryKeyWithTenCoins) {
  Open();
  const DataManager& data = *DataManager::instance;
  EXPECT_EQ(data.Money, 10);
  for (int32_t field : {data.StageIndex, data.AttackLevel, data.HPLevel, data.SPLevel, data.TutoCount,
                        data.RV_totalCount, data.IS_totalCount})
    EXPECT_EQ(field, 0);
  for (const char* key : kKeys) EXPECT_TRUE(saves().HasKey(key)) << key;
  EXPECT_EQ(saves().GetInt("Money", -1), 10);
  EXPECT_FALSE(data.MonsterCSV.empty());
}

struct PartialSave {
  const char* name;
  std::vector<std::pair<const char*, int32_t>> kept;
};

std::ostream& operator<<(std::ostream& out, const PartialSave& c) { return out << c.name; }

class PartialProgress : public ProgressScene, public testing::WithParamInterface<PartialSave> {};

// Whatever a store holds is read as it is, without a reset; each missing key gets its first-run value, is
// written, and one line names them all.
TEST_P(PartialProgress, KeepsWhatItHasAndGetsTheMissingKeysWithOneLogLine) {
  for (const auto& [key, value] : GetParam().kept) saves().SetInt(key, value);
  LogRecorder log;
  Open();
  const DataManager& data = *DataManager::instance;
  const int32_t* fields[] = {&data.StageIndex, &data.AttackLevel, &data.HPLevel,       &data.SPLevel,
                             &data.Money,      &data.TutoCount,   &data.RV_totalCount, &data.IS_totalCount};
  ASSERT_EQ(log.Lines().size(), 1u);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    int32_t expected = std::string_view(kKeys[i]) == "Money" ? 10 : 0;
    bool present = false;
    for (const auto& [key, value] : GetParam().kept)
      if (std::string_view(key) == kKeys[i]) expected = value, present = true;
    EXPECT_EQ(*fields[i], expected) << kKeys[i];
    EXPECT_EQ(saves().GetInt(kKeys[i], -1), expected) << kKeys[i];
    EXPECT_EQ(log.Lines()[0].find(kKeys[i]) == std::string::npos, present) << log.Lines()[0];
  }
}

const PartialSave kPartialSaves[] = {
    {"StageAndPurse", {{"StageIndex", 12}, {"Money", 345}}},
    // What an interrupted first start of an older version left: the stage alone.
    {"StageAlone", {{"StageIndex", 0}}},
    {"EverythingButTheStage",
     {{"AttackLevel", 3},
      {"HPLevel", 4},
      {"SPLevel", 5},
      {"Money", 0},
      {"TutoCount", 3},
      {"RV_totalCount", 6},
      {"IS_totalCount", 7}}},
};

INSTANTIATE_TEST_SUITE_P(Saves, PartialProgress, testing::ValuesIn(kPartialSaves),
                         [](const auto& info) { return std::string(info.param.name); });

int LiveDataManagers() {
  int n = 0;
  Engine& engine = Engine::Current();
  for (Scene* scene : {engine.scenes.active(), engine.scenes.persistent()})
    for (const auto& obj : scene->objects())
      if (!obj->destroyed() && obj->GetComponent<DataManager>()) ++n;
  return n;
}

TEST(DataManagerAcrossScenes, TheFirstCopyStaysAndTheReopenedBattleStillRuns) {
  BattleWorld b;
  DataManager* first = DataManager::instance;
  first->Money = 77;  // changed and not yet saved: the copy in the reopened scene must not reload it
  // A tween of the whole run (a music fade, say) crosses the scene change.
  bool crossed = false;
  Tweens::DelayedCall(
      0.5f, [&crossed] { crossed = true; }, true);
  b.world().Open(kBattleSceneName);
  EXPECT_EQ(DataManager::instance, first);
  EXPECT_FALSE(first->gameObject->destroyed());
  EXPECT_EQ(first->gameObject->scene(), Engine::Current().scenes.persistent());
  EXPECT_EQ(LiveDataManagers(), 1);
  EXPECT_EQ(first->Money, 77);
  // The copy destroying itself leaves every tween alone: the new start panel slides in, the run's tween ends.
  EXPECT_TRUE(b.WaitForStartPanel());
  EXPECT_TRUE(crossed);
}
}  // namespace
