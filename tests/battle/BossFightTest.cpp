#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/BossArena.h"

namespace {
using Status = BossKnight::Status;

struct StageStats {
  int stage;
  float maxHP, damage, rest, announcement;
};
void PrintTo(const StageStats& c, std::ostream* os) { *os << "stage " << c.stage; }

class BossStats : public testing::TestWithParam<StageStats> {};

// Health, damage, the opening rest and every announcement time grow or shrink with the stage; the bars show a
// full boss with an empty SP bar.
TEST_P(BossStats, ScaleWithTheStage) {
  const StageStats c = GetParam();
  BossArena a(c.stage);
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  EXPECT_EQ(boss.MaxHP, c.maxHP);
  EXPECT_EQ(boss.CurHP, c.maxHP);
  EXPECT_EQ(boss.Damage, c.damage);
  EXPECT_NEAR(boss.AttackBetweenTimer, c.rest, 1e-3f);
  EXPECT_NEAR(boss.SkillReadyTime[0], 1.2f * c.announcement, 1e-3f);
  EXPECT_NEAR(boss.SkillReadyTime[3], 1.6f * c.announcement, 1e-3f);
  GameManager& gm = a.world().gm();
  EXPECT_TRUE(gm.BossHPObj->activeSelf());
  EXPECT_EQ(gm.BossHPFillImage->fillAmount(), 1);
  EXPECT_EQ(gm.BossSPFillImage->fillAmount(), 0);
  EXPECT_EQ(gm.EnemyCount, 1) << "the boss counts itself";
}

INSTANTIATE_TEST_SUITE_P(Stages, BossStats,
                         testing::Values(StageStats{0, 1000, 15, 1.909f, 0.952f},
                                         StageStats{19, 20000, 300, 1.333f, 0.5f}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// With the hero out of the sweep's reach: the boss rests 2 - 1/11 s, then walks; the charge (unlocked 2 + 4 s
// into the fight) is its first skill, and the push waves come at the first decision after 2 + 4 + 8 s. The SP bar
// gains one point a second.
TEST(BossCycle, RestsThenUnlocksItsSkillsInTurn) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.PlaceHero(0, -25);
  float walked = -1, charged = -1, pushed = -1, t = 0;
  while (t < 20 && pushed < 0) {
    a.world().world().Step();
    t += Time::deltaTime();
    if (walked < 0 && glm::length(boss.Speed) > 0) walked = t;
    if (charged < 0 && boss.status == Status::Dash) charged = t;
    if (pushed < 0 && boss.status == Status::Push) pushed = t;
    // The hero keeps out of reach of the sweep (the charge may have carried them anywhere).
    if (boss.DistanceToPlayer() < 20) a.PlaceHero(0, boss.transform->position().z > 0 ? -25 : 25);
  }
  // The boss's clock started as it was cloned, a moment before the count-in froze the fight: times are taken
  // from its first step.
  ASSERT_GT(walked, 0);
  const float start = walked - 1.909f;
  EXPECT_LE(start, 0.05f);
  EXPECT_GE(start, -0.6f);
  EXPECT_GE(charged - start, 6.0f);
  EXPECT_LT(charged - start, 6.5f);
  EXPECT_GE(pushed - start, 14.0f);
  EXPECT_LT(pushed - start, 16.5f);
  EXPECT_NEAR(boss.CurSP, std::floor(t - start), 1.01f);
}

struct ChoiceCase {
  const char* name;
  int offered;  // the one skill available (3: the SP bar is full), -1 none
  float distance;
  int chosen;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class BossChoice : public testing::TestWithParam<ChoiceCase> {};

// One decision: the full SP bar first, then push, charge, and the sweep only within 15 of the hero. Without a
// skill the boss walks at the hero.
TEST_P(BossChoice, FollowsTheKnightsOrder) {
  const ChoiceCase c = GetParam();
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(c.offered);
  if (c.offered == 2) boss.IsSkillOK[0] = boss.IsSkillOK[1] = true;
  if (c.offered == 1) boss.IsSkillOK[0] = true;
  a.PlaceHero(0, -c.distance);
  a.world().world().Step();
  EXPECT_EQ(boss.status, c.chosen);
  if (c.chosen == Status::Chase) {
    EXPECT_NEAR(boss.Speed.z, -boss.MaxSpeed, 1e-3f) << "walking at the hero";
  } else {
    EXPECT_EQ(boss.Speed, Vector3(0)) << "a chosen skill stops the boss";
    EXPECT_EQ(boss.AttackBetweenTimertemp, 0);
  }
  if (c.offered == 3) {
    EXPECT_EQ(boss.CurSP, 0) << "the special skill spends the whole bar";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BossChoice,
                         testing::Values(ChoiceCase{"NothingUnlocked", -1, 5, Status::Chase},
                                         ChoiceCase{"SweepAtFifteen", 0, 15, Status::SlashAround},
                                         ChoiceCase{"NoSweepBeyondFifteen", 0, 15.2f, Status::Chase},
                                         ChoiceCase{"ChargeBeforeSweep", 1, 5, Status::Dash},
                                         ChoiceCase{"PushBeforeTheRest", 2, 5, Status::Push},
                                         ChoiceCase{"FullSPBarFirst", 3, 5, Status::BlackHoleReady}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestCase {
  const char* name;
  int skill;
  float hold;  // hero's distance
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class BossRest : public testing::TestWithParam<RestCase> {};

// After a sweep every rest is the sweep's cool-down; after a charge, the charge's announcement time.
TEST_P(BossRest, AfterTheSkillTheRestIsWhatItSays) {
  const RestCase c = GetParam();
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(c.skill);
  a.PlaceHero(0, -c.hold);
  a.Seconds(boss.SkillReadyTime[c.skill] + 0.3f);
  EXPECT_FALSE(boss.IsSkillOK[c.skill]) << "cooling down";
  EXPECT_NEAR(boss.AttackBetweenTimer, c.skill == 0 ? boss.SkillCooltime[0] : boss.SkillReadyTime[1], 1e-5f);
  a.Seconds(boss.SkillCooltime[c.skill] - 0.3f);
  EXPECT_FALSE(boss.IsSkillOK[c.skill]);
  // Real seconds: the hero's own slashes at the boss hold scaled time still for their hit-stops.
  EXPECT_TRUE(a.world().RunFor(1, [&] { return bool(boss.IsSkillOK[c.skill]); })) << "cooled down";
}

INSTANTIATE_TEST_SUITE_P(Skills, BossRest, testing::Values(RestCase{"Sweep", 0, 8}, RestCase{"Charge", 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The slash lands its damage on the boss with the hit-stop and the hit burst; the HP bar follows in 0.2 s.
TEST(BossDamage, TheSlashHurtsTheBossWithTheHitStop) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(-1);
  boss.MaxSpeed = 0;
  a.PlaceHero(0, -3.5f);
  GameManager& gm = a.world().gm();
  const float full = boss.CurHP;
  ASSERT_TRUE(a.world().RunFor(3, [&] { return boss.CurHP < full; })) << "the hero's swing reaches the boss";
  const float dealt = full - boss.CurHP;
  EXPECT_EQ(dealt, a.hero().Damage + static_cast<float>(gm.ComboInt / 5));
  EXPECT_EQ(Time::timeScale(), 0) << "hit-stop";
  bool burst = false;
  for (GameObject* e : gm.EnemyHitEffect)
    burst = burst || (e->activeSelf() && glm::length(e->transform.position() - boss.transform->position()) < 0.01f);
  EXPECT_TRUE(burst) << "the hit burst at the boss";
  a.Seconds(0.4f);
  EXPECT_NEAR(gm.BossHPFillImage->fillAmount(), boss.CurHP / boss.MaxHP, 1e-4f);
}

// A partial-charge wave fired at the boss hits it for its launch damage.
TEST(BossDamage, ASwordWaveHurtsTheBoss) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(-1);
  boss.MaxSpeed = 0;
  PlayerMove& hero = a.hero();
  a.PlaceHero(0, -14);
  hero.transform->SetRotation(Math::Euler(0, -90, 0));
  const float full = boss.CurHP;
  hero.StartCoroutine(hero.MaxSwordEffectCor(2));
  const float expected = hero.Damage * 3 * (2 / hero.MaxSP);
  ASSERT_TRUE(a.world().RunFor(2, [&] { return boss.CurHP < full; }));
  EXPECT_NEAR(full - boss.CurHP, expected + static_cast<float>(a.world().gm().ComboInt / 5), 1e-3f);
}

// While the hero lies dead a hit changes nothing.
TEST(BossDamage, IgnoredWhileTheHeroIsDead) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  a.hero().isDead = true;
  a.boss().BossGetDamage(100);
  EXPECT_EQ(a.boss().CurHP, a.boss().MaxHP);
}

// Two hit volumes in the killing step: the second finds the boss dead and changes nothing. One victory, one
// stage raise, the boss off the list, its bar hidden and its running skill's marking gone with it.
TEST(BossDeath, ASecondHitAfterTheLethalOneChangesNothing) {
  BossArena a(2);
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  GameManager& gm = a.world().gm();
  DataManager& data = *DataManager::instance;
  a.OfferOnly(0);
  a.PlaceHero(0, -8);
  a.world().world().Step(2);
  ASSERT_TRUE(boss.SlashAroundReday->activeSelf()) << "the sweep announced";
  const int purse = data.Money;
  const int earned = gm.money_int;
  boss.BossGetDamage(boss.CurHP);
  const float left = boss.CurHP;
  boss.BossGetDamage(500);
  EXPECT_EQ(boss.CurHP, left);
  EXPECT_EQ(data.StageIndex, 3);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("StageIndex"), 3);
  EXPECT_EQ(data.Money, purse + earned + 200);
  EXPECT_TRUE(gm.EnemyList.empty());
  EXPECT_FALSE(gm.BossHPObj->activeSelf());
  EXPECT_FALSE(boss.GetComponent<Collider>()->enabled());
  EXPECT_FALSE(boss.SlashAroundReday->activeSelf()) << "the announcement is cancelled";
  const float hp = a.hero().CurHP;
  a.Seconds(3);
  EXPECT_EQ(a.hero().CurHP, hp) << "nothing strikes after the victory";
  EXPECT_EQ(data.StageIndex, 3);
}
}  // namespace
