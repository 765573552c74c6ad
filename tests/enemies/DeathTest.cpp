#include <glm/geometric.hpp>

#include "host/physics/Collider.h"
#include "host/time/Random.h"
#include "tests/enemies/EnemyArena.h"

namespace {
const Color kRed(1, 0, 0, 1);

using Death = EnemyArena;

// A lethal hit ends every routine of the enemy: neither a wind-up nor a strike already in its 0.1 s window
// strikes afterwards; the body slides back red, turns white at 0.3 s and is gone at 1 s.
TEST_F(Death, LethalHitStopsPendingStrikesAndRunsTheDeath) {
  enum class When { WindingUp, StrikeWindow, Staggered };
  for (const When when : {When::WindingUp, When::StrikeWindow, When::Staggered}) {
    SCOPED_TRACE(static_cast<int>(when));
    TestKind* enemy = Spawn({2, 0, 0});
    enemy->CrossMarking = w.Make("Cross", &enemy->gameObject->transform);
    RunUntilWindUp(enemy);
    if (when == When::StrikeWindow) {
      ASSERT_TRUE(w.RunUntil([&] { return !enemy->aims.empty(); }, 120));
    }
    if (when == When::Staggered) {
      enemy->Indurance = 0;
      enemy->EnemyGetDamage(1);
      w.Step(3);
      ASSERT_TRUE(enemy->IsGetHit);
    }
    const std::size_t aims = enemy->aims.size();

    enemy->EnemyGetDamage(500);
    const float diedAt = Time::time();
    EXPECT_EQ(enemy->status, TestKind::Dead);
    EXPECT_FALSE(enemy->GetComponent<Collider>()->enabled());
    EXPECT_EQ(Animation(enemy), 4);
    EXPECT_TRUE(enemy->IsRotationStop);
    EXPECT_FALSE(enemy->RangeEffect->activeSelf());
    EXPECT_FALSE(enemy->CrossMarking->activeSelf());
    EXPECT_TRUE(enemy->TrailEffect->activeSelf());
    EXPECT_NEAR(enemy->Speed.x, 40 / enemy->Friction, 1e-3) << "the death slide is K / Friction";

    w.StepSeconds(0.25f);
    EXPECT_EQ(Body(enemy), kRed);
    EXPECT_EQ(Animation(enemy), 4);
    w.StepSeconds(0.1f);
    EXPECT_EQ(Body(enemy), Color::White());
    ASSERT_TRUE(w.RunUntil([&] { return !enemy->gameObject->activeSelf(); }, 120));
    EXPECT_NEAR(Time::time() - diedAt, 1.0f, 2.0f / 60);
    EXPECT_TRUE(enemy->strikes.empty());
    EXPECT_EQ(enemy->aims.size(), aims);
  }
}

// A second hit on a dying enemy (two hit volumes in one physics step, or a later call during the slide) takes no
// health, draws no roll and does not run the death again.
TEST_F(Death, DyingEnemyHitAgainPaysOnce) {
  const auto lethal = [&](bool hitAgain) {
    TestKind* enemy = Spawn({2, 0, 0});
    RunUntilWindUp(enemy);
    enemy->Indurance = 0;
    Random::InitState(11);
    enemy->EnemyGetDamage(150);
    if (hitAgain) enemy->EnemyGetDamage(30);
    return enemy;
  };
  TestKind* once = lethal(false);
  const int drawAfterOne = Random::Range(0, 1 << 30);
  once->gameObject->SetActive(false);

  TestKind* twice = lethal(true);
  EXPECT_EQ(Random::Range(0, 1 << 30), drawAfterOne) << "no second hit roll, no second key roll";
  EXPECT_FLOAT_EQ(twice->CurHP, -50);
  const float diedAt = Time::time();
  w.StepSeconds(0.2f);
  twice->EnemyGetDamage(30);
  EXPECT_FLOAT_EQ(twice->CurHP, -50);
  w.StepSeconds(0.05f);
  EXPECT_EQ(Body(twice), kRed) << "no hit reaction whitened it early";
  EXPECT_EQ(Animation(twice), 4) << "no stagger replaced the dying pose";
  EXPECT_FALSE(twice->IsGetHit);
  ASSERT_TRUE(w.RunUntil([&] { return !twice->gameObject->activeSelf(); }, 120));
  EXPECT_NEAR(Time::time() - diedAt, 1.0f, 2.0f / 60) << "the death was not started over";
  twice->EnemyGetDamage(30);
  EXPECT_FLOAT_EQ(twice->CurHP, -50);
}
}  // namespace
