#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/StandIns.h"

namespace {
// A boss fight reached directly: the boss cloned into the first stage's fight.
class BossVictory : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(b.EnterFirstStage());
    ASSERT_TRUE(b.WaitForFight());
    gm.BossTemplate = {StandInBossTemplate()};
    gm.BossSpawn(0);
    ASSERT_NE(gm.BossTemp, nullptr);
  }
  void RealSeconds(float seconds) {
    const float from = Time::realtimeSinceStartup();
    b.RunFor(seconds + 1, [&] { return Time::realtimeSinceStartup() - from >= seconds - 1e-4f; });
  }
  BattleWorld b{SavedProgress{2}};
  GameManager& gm = b.gm();
  DataManager& data = *DataManager::instance;
};

// One victory: a second death report (or the boss's own, after the battle called it) pays nothing more and
// advances the stage once.
TEST_F(BossVictory, ASecondReportChangesNothing) {
  gm.money_int = 50;
  const int purse = data.Money;
  StandInBoss* boss = gm.BossTemp->GetComponent<StandInBoss>();
  boss->Die();
  boss->Die();
  EXPECT_EQ(gm.money_int, 250);
  EXPECT_EQ(data.Money, purse + 250);
  EXPECT_EQ(data.StageIndex, 3);
  RealSeconds(1.5f);
  boss->Die();
  EXPECT_EQ(data.Money, purse + 250);
  EXPECT_EQ(data.StageIndex, 3);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("StageIndex"), 3);
  EXPECT_EQ(Time::timeScale(), 1) << "no second slow motion";
}

// A trap or a last bullet landing in the victory's slow motion must not kill the hero into a revive offer on
// top of the rewards.
TEST_F(BossVictory, NothingHurtsTheHeroOnceTheBossIsDown) {
  PlayerMove& hero = *PlayerMove::instance;
  const float health = hero.CurHP;
  gm.BossTemp->GetComponent<StandInBoss>()->Die();
  hero.PlayerGetDamage(health * 10, nullptr);
  EXPECT_EQ(hero.CurHP, health);
  EXPECT_FALSE(hero.isDead);
  RealSeconds(1.5f);
  EXPECT_FALSE(gm.revivePanel && gm.revivePanel->activeSelf());
  EXPECT_TRUE(gm.StartPanel->activeSelf());
}

// The first real second is slow motion under the speed lines; then the hero stands for the rewards under the
// dimmed panel.
TEST_F(BossVictory, SlowMotionForOneRealSecondThenTheHeroStandsForTheRewards) {
  gm.BossTemp->GetComponent<StandInBoss>()->Die();
  EXPECT_EQ(Time::timeScale(), 0.1f);
  EXPECT_FALSE(PlayerMove::instance->enabled());
  RealSeconds(0.5f);
  EXPECT_NEAR(gm.FocusLine->color.a, 1, 0.05f) << "the speed lines run on real time";
  EXPECT_EQ(Time::timeScale(), 0.1f);
  RealSeconds(0.45f);
  EXPECT_EQ(Time::timeScale(), 0.1f);
  EXPECT_FALSE(gm.StartPanel->activeSelf());

  RealSeconds(0.1f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_LT(gm.FocusLine->color.a, 0.15f);
  EXPECT_TRUE(gm.CelebrateEffect->activeSelf());
  EXPECT_FALSE(gm.Player->GetComponent<Collider>()->enabled());
  EXPECT_FALSE(gm.rullet->activeSelf());
  ASSERT_TRUE(gm.StartPanel->activeSelf());
  RealSeconds(0.6f);
  EXPECT_NEAR(gm.StartPanel->GetComponent<Image>()->color.a, 0.8f, 1e-4f);
}

// Lowered in the middle of its pop, the warning does not start breathing afterwards.
TEST(BossWarning, PopsInBreathesAndLowersEvenMidPop) {
  BattleWorld b;
  GameManager& gm = b.gm();
  Transform& banner = gm.BossWarning->transform;
  gm.BossAppearWarn();
  EXPECT_TRUE(gm.BossWarning->activeSelf());
  EXPECT_EQ(banner.localScale.x, 0);
  b.world().StepSeconds(0.45f);
  EXPECT_GT(banner.localScale.x, 1.05f) << "breathing towards 1.2 after the pop";
  EXPECT_LE(banner.localScale.x, 1.2f + 1e-4f);

  gm.BossAppearWarnOff();
  b.world().StepSeconds(0.25f);
  EXPECT_FALSE(gm.BossWarning->activeSelf());
  EXPECT_FALSE(Tweens::IsTweening(&banner));

  gm.BossAppearWarn();
  b.world().StepSeconds(0.1f);
  gm.BossAppearWarnOff();
  b.world().StepSeconds(1);
  EXPECT_FALSE(gm.BossWarning->activeSelf());
  EXPECT_FALSE(Tweens::IsTweening(&banner));
  EXPECT_EQ(banner.localScale.x, 0);
}
}  // namespace
