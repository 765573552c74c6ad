#include <gtest/gtest.h>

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

TEST_F(ProgressScene, ASaveWithAStageIsReadAsItIsWithoutAReset) {
  saves().SetInt("StageIndex", 12);
  saves().SetInt("Money", 345);
  Open();
  const DataManager& data = *DataManager::instance;
  EXPECT_EQ(data.StageIndex, 12);
  EXPECT_EQ(data.Money, 345);
  // A missing key reads as 0 and is not written back.
  EXPECT_EQ(data.TutoCount, 0);
  EXPECT_FALSE(saves().HasKey("TutoCount"));
}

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
  Tweens::DelayedCall(0.5f, [&crossed] { crossed = true; }, true);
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
