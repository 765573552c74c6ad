#include <gtest/gtest.h>

#include <ostream>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"
#include "host/ui/RectTransform.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/StandIns.h"

namespace {
int SavedInt(const char* key) { return SaveStore::Default().Saves().GetInt(key); }

// The wave clear that the last kill started has brought up the start panel of the next small stage.
bool WaitForStartPanelOf(BattleWorld& b, int smallStage) {
  GameManager& gm = b.gm();
  return b.RunFor(12, [&] {
    return gm.StageSmallIndex == smallStage && gm.Player->GetComponent<Collider>()->enabled() &&
           gm.StartPanel->activeInHierarchy() && !Tweens::IsTweening(gm.Paper->GetComponent<RectTransform>());
  });
}

// The wave as spawned, or stand-ins when the stage spawns none.
void FillWave(GameManager& gm) {
  if (gm.EnemyList.empty()) SpawnStandInWave(gm, gm._enemyNum);
}

struct StageCoins {
  int stage;
  int perKill;
  int bossBonus;
  friend void PrintTo(const StageCoins& c, std::ostream* os) {
    *os << "stage " << c.stage << ": " << c.perKill << " a kill, boss bonus " << c.bossBonus;
  }
};

class StageMoney : public testing::TestWithParam<StageCoins> {};

// Every kill of the three waves (5 + 6 + 7) is paid at once; the boss adds its bonus and credits the battle's
// kill coins a second time, and both the purse and the next stage number are saved.
TEST_P(StageMoney, KillsPayAsTheyLandAndTheBossCreditsThemAgainWithItsBonus) {
  const StageCoins c = GetParam();
  BattleWorld b({c.stage});
  GameManager& gm = b.gm();
  DataManager& data = *DataManager::instance;
  const int purse = data.Money;
  ASSERT_TRUE(b.EnterFirstStage());
  gm.BossTemplate = {StandInBossTemplate()};

  int kills = 0;
  for (int wave = 0; wave < 3; ++wave) {
    if (wave > 0) {
      ASSERT_TRUE(b.EnterNextStage());
    }
    ASSERT_TRUE(b.WaitForFight());
    FillWave(gm);
    const int size = gm.EnemyCount;
    gm.EnemyList.front()->GetComponent<AI>()->EnemyGetDamage(1e9f);
    kills += 1;
    EXPECT_EQ(gm.money_int, kills * c.perKill) << "paid the moment it dies";
    EXPECT_EQ(SavedInt("Money"), purse + (kills - 1) * c.perKill) << "the purse is saved at the wave clear";
    KillListedEnemies(gm);
    kills += size - 1;
    EXPECT_EQ(gm.money_int, kills * c.perKill);
    ASSERT_TRUE(WaitForStartPanelOf(b, wave + 1)) << "the last kill clears wave " << wave;
    EXPECT_EQ(SavedInt("Money"), purse + kills * c.perKill);
  }
  EXPECT_EQ(kills, 18);

  ASSERT_TRUE(b.EnterNextStage());
  ASSERT_TRUE(b.WaitForFight());
  ASSERT_NE(gm.BossTemp, nullptr);
  EXPECT_EQ(gm.EnemyCount, 1) << "the boss counts itself";
  gm.BossTemp->GetComponent<StandInBoss>()->Die();
  const int stageMoney = 18 * c.perKill + c.bossBonus;
  EXPECT_EQ(gm.money_int, stageMoney);
  EXPECT_EQ(data.Money, purse + 18 * c.perKill + stageMoney);
  EXPECT_EQ(SavedInt("Money"), data.Money);
  EXPECT_EQ(SavedInt("StageIndex"), c.stage + 1) << "saved the moment the boss dies";
}

INSTANTIATE_TEST_SUITE_P(Stages, StageMoney, testing::Values(StageCoins{0, 10, 0}, StageCoins{3, 13, 300}));

// Two hit volumes reporting in one step, or a report on the frame the enemy dies, reach the controller again
// for an enemy that is already paid and counted: nothing changes, and the wave clear starts once.
TEST(Kills, ASecondReportOfTheSameKillChangesNothing) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.WaitForFight());
  FillWave(gm);
  const int size = gm.EnemyCount;
  const int pool = static_cast<int>(gm.EnemyDeadEffect.size());
  GameObject* first = gm.EnemyList.front();
  AI* enemy = first->GetComponent<AI>();

  enemy->EnemyGetDamage(1e9f);
  gm.EnemyOneDead(first);
  EXPECT_EQ(gm.money_int, 10);
  EXPECT_EQ(gm.EnemyCount, size - 1);
  EXPECT_FALSE(enemy->HPBar->activeSelf());
  GameObject* burst = gm.EnemyDeadEffect[0];
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_LT(glm::distance(burst->transform.position(), first->transform.position()), 1e-4f);
  EXPECT_EQ(gm.enemyDeadEffect_index, 1 % pool) << "the repeat took no burst";

  GameObject* last = gm.EnemyList.back();
  KillListedEnemies(gm);
  gm.EnemyOneDead(last);
  b.world().Step();
  gm.EnemyOneDead(last);
  gm.EnemyOneDead(first);
  EXPECT_EQ(gm.money_int, 10 * size);
  EXPECT_EQ(gm.EnemyCount, 0);
  EXPECT_EQ(gm.enemyDeadEffect_index, size % pool);
  ASSERT_TRUE(WaitForStartPanelOf(b, 1));
  b.world().StepSeconds(3);
  EXPECT_EQ(gm.StageSmallIndex, 1) << "one wave clear, one next small stage";
  EXPECT_EQ(DataManager::instance->Money, 10 + 10 * size);
}

// The key flies to where the hero stood when it dropped, not after a hero who runs on.
TEST(Keys, ADroppedKeyFliesToWhereTheHeroWas) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.WaitForFight());
  GameObject* enemy = SpawnStandInWave(gm, 1)[0];
  const Vector3 dropAt = enemy->transform.position();
  const Vector3 heroWas = gm.Player->transform.position();
  ASSERT_GT(glm::distance(dropAt, heroWas), 5);

  gm.GetKeyEffect(enemy);
  EXPECT_EQ(gm.keyCount, 2);
  EXPECT_TRUE(gm.KeyEffect->activeSelf());
  EXPECT_LT(glm::distance(gm.KeyEffect->transform.position(), dropAt), 1e-4f);
  gm.Player->transform.SetPosition(heroWas + Vector3(6, 0, -4));
  b.world().StepSeconds(0.5f);
  const Vector3 half = gm.KeyEffect->transform.position();
  EXPECT_GT(glm::distance(half, dropAt), 1);
  EXPECT_GT(glm::distance(half, heroWas), 0.5f);
  b.world().StepSeconds(0.55f);
  EXPECT_LT(glm::distance(gm.KeyEffect->transform.position(), heroWas), 1e-3f);
  EXPECT_GT(glm::distance(gm.Player->transform.position(), heroWas), 5) << "the hero ran on";
}
}  // namespace
