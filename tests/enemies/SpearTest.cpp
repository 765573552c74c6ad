#include <glm/geometric.hpp>

#include "enemies/SpearMove.h"
#include "enemies/WhirldWind.h"
#include "tests/enemies/KindArena.h"

namespace {
using Spear = KindArena;

// The hero sidesteps during the wind-up: a chasing spearman turns with it (and its marking with it) and
// dashes at where the hero stands at the strike; the others dash along the line they were shown.
TEST_F(Spear, ChasingSpearmanDashesAtTheHeroNowOthersAlongTheOldLine) {
  struct Case {
    GameManager::monster kind;
    bool chases;
  };
  for (const Case c : {Case{GameManager::SpearSmall, false}, Case{GameManager::SpearSmallChase, true},
                       Case{GameManager::SpearWhirl, false}, Case{GameManager::SpearWhirlChase, true}}) {
    SCOPED_TRACE(testing::Message() << "monster " << c.kind);
    MoveHero({0, 1, 6});
    SpearMove* spear = Clone<SpearMove>(c.kind, {0, 1, 0});
    ASSERT_TRUE(w.RunUntil([&] { return spear->IsAttackReady; }, 120));
    MoveHero({5, 1, 6});
    w.Step(5);
    const Vector3 there = glm::normalize(Vector3(5, 0, 6));
    const Vector3 aim = c.chases ? there : Vector3(0, 0, 1);
    EXPECT_NEAR(glm::dot(spear->transform->forward(), aim), 1, 1e-4) << "facing while winding up";
    Vector3 marking = spear->RangeEffect->transform.position() - spear->transform->position();
    marking.y = 0;
    EXPECT_NEAR(glm::dot(glm::normalize(marking), aim), 1, 1e-4) << "the marking lies along the aim";

    ASSERT_TRUE(w.RunUntil([&] { return spear->IsAttack; }, 120));
    EXPECT_NEAR(glm::dot(spear->AttackDir, aim), 1, 1e-5);
    EXPECT_NEAR(glm::dot(glm::normalize(spear->Speed), aim), 1, 1e-5);
    EXPECT_FALSE(spear->RangeEffect->activeSelf());
    spear->gameObject->SetActive(false);
  }
}

// A dash that runs into the hero twice hurts it once; the dash still runs on until friction ends it.
TEST_F(Spear, DashHurtsOnce) {
  MoveHero({0, 1, 4});
  SpearMove* spear = Clone<SpearMove>(GameManager::SpearSmall, {0, 1, 0}, 12);
  ASSERT_TRUE(w.RunUntil([&] { return Taken() > 0; }, 300));
  EXPECT_FLOAT_EQ(Taken(), 12);
  EXPECT_FALSE(spear->IsAttack);
  // Put the hero in the way again, further along the line.
  MoveHero(spear->transform->position() + Vector3(0, 0, 2.5f));
  const Vector3 hitAt = spear->transform->position();
  w.StepSeconds(0.5f);
  EXPECT_GT(spear->transform->position().z, hitAt.z + 1) << "the dash went on and met the hero again";
  EXPECT_FLOAT_EQ(Taken(), 12);
}

// The whirlwind hurts with the spearman's staged damage at every entry of the hero, and blows out after 1 s.
TEST_F(Spear, WhirlwindHurtsAgainAtEveryEntry) {
  MoveHero({0, 1, 20});
  SpearMove* spear = Clone<SpearMove>(GameManager::SpearWhirl, {0, 1, 0}, 7);
  spear->Range = 0;
  w.Step();
  GameObject* wind = spear->AttackObjects[0];
  wind->SetActive(true);
  for (int entry = 1; entry <= 2; ++entry) {
    MoveHero({0, 1, 1.6f});
    w.Step(3);
    EXPECT_FLOAT_EQ(Taken(), 7.0f * entry);
    MoveHero({0, 1, 20});
    w.Step(3);
  }
  w.StepSeconds(WhirldWind::LifeTime);
  EXPECT_FALSE(wind->activeSelf());
}

// A staggering hit during the wind-up takes the marking away at once, and the dash with it; the spearman winds
// up afresh after the stun.
TEST_F(Spear, StaggerDuringWindUpHidesTheMarkingAndCancelsTheDash) {
  MoveHero({0, 1, 6});
  SpearMove* spear = Clone<SpearMove>(GameManager::SpearSmallChase, {0, 1, 0});
  ASSERT_TRUE(w.RunUntil([&] { return spear->IsAttackReady; }, 120));
  w.Step(10);
  spear->Indurance = 0;
  spear->EnemyGetDamage(1);
  EXPECT_FALSE(spear->RangeEffect->activeSelf());
  // The roll is judged a frame after the hit.
  w.Step(2);
  ASSERT_TRUE(spear->IsGetHit);
  spear->Indurance = 100;
  bool dashed = false;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        dashed = dashed || spear->IsAttack;
        return !spear->IsGetHit;
      },
      120));
  EXPECT_FALSE(dashed);
  ASSERT_TRUE(w.RunUntil([&] { return spear->RangeEffect->activeSelf(); }, 120)) << "a fresh wind-up";
}
}  // namespace
