/*
 * Covers what a hit that does not kill does to an enemy: the flash, the roll between enduring and
 * staggering, the push, the stun and the wind-up that follows. The tests bring an enemy into a
 * wind-up, call EnemyGetDamage() directly and step the world, because part of the reaction shows
 * only on later frames. Seeding Random before a hit makes its roll repeatable.
 */
#include <glm/geometric.hpp>

#include "enemies/Enemy0.h"
#include "host/time/Random.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"
#include "tests/enemies/EnemyArena.h"

namespace {
const Color kRed(1, 0, 0, 1);

using HitReaction = EnemyArena;

// Every hit rolls 0..99 and staggers when the roll reaches Indurance: 0 always, 100 never, between by the roll
// (a roll equal to Indurance staggers).
TEST_F(HitReaction, EnduranceRollDecidesBetweenEnduredAndStaggeringHits) {
  // Marks the case whose Indurance is replaced by the very roll its seed produces; no real
  // Indurance here is negative.
  constexpr float kTheRoll = -1;
  struct Case {
    float indurance;
    std::uint32_t seed;
  };
  int rolledEachWay[2] = {0, 0};
  const Case cases[] = {{0, 1}, {100, 1}, {50, 3}, {50, 4}, {50, 5}, {50, 6}, {kTheRoll, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Indurance " << c.indurance << " seed " << c.seed);
    TestKind* enemy = Spawn({2, 0, 0});
    // Dress() leaves CrossMarking unset, so the test supplies one to see whether the hit hides it.
    enemy->CrossMarking = w.Make("Cross", &enemy->gameObject->transform);
    RunUntilWindUp(enemy);
    // Ten frames put some progress on the gauge, so a later reading can show whether it went on.
    w.Step(10);
    const float gaugeBefore = enemy->BulletTimerTemp;

    Random::InitState(c.seed);
    // Draws the seed's first roll to use as Indurance; seeding again below makes the hit draw the
    // same number, which tests the equal case exactly.
    enemy->Indurance = c.indurance == kTheRoll ? static_cast<float>(Random::Range(0, 100)) : c.indurance;
    Random::InitState(c.seed);
    enemy->EnemyGetDamage(10);
    const bool staggers = enemy->IsEndure >= enemy->Indurance;
    // Only the 50 cases depend on the seed. For the others the outcome is fixed: 0 and the equal
    // roll stagger, 100 does not.
    if (c.indurance != 50) {
      EXPECT_EQ(staggers, c.indurance != 100);
    }
    if (c.indurance == 50) ++rolledEachWay[staggers];
    EXPECT_FLOAT_EQ(enemy->CurHP, 90);
    EXPECT_EQ(Body(enemy), kRed);
    EXPECT_EQ(enemy->CrossMarking->activeSelf(), !staggers) << "a staggering hit hides the kind's markings at once";
    EXPECT_TRUE(enemy->RangeEffect->activeSelf()) << "the main marking goes one frame later";

    w.Step();
    EXPECT_EQ(enemy->IsGetHit, staggers);
    EXPECT_EQ(enemy->RangeEffect->activeSelf(), !staggers);
    EXPECT_EQ(enemy->TrailEffect->activeSelf(), staggers);
    if (staggers) {
      EXPECT_EQ(Animation(enemy), 3);
      EXPECT_FLOAT_EQ(enemy->CooltimeImage->fillAmount(), 0);
      EXPECT_FLOAT_EQ(enemy->CooltimeImage->color.a, 0.2f);
      // Pushed straight away from the hero by 2 / Friction.
      EXPECT_NEAR(enemy->Speed.x, 4, 1e-4);
      // The enemy stands at (2, 0, 0) and the hero at the origin, so the whole push of 2 / 0.5 = 4
      // goes along x.
      EXPECT_NEAR(enemy->Speed.z, 0, 1e-4);
    } else {
      EXPECT_GT(enemy->BulletTimerTemp, gaugeBefore) << "an endured hit does not pause the wind-up";
      EXPECT_TRUE(enemy->IsAttackReady);
    }

    // One frame plus 0.1 s is about 7 frames. With the step above this makes 6, still red; two
    // more make 8, past the end.
    w.Step(5);
    EXPECT_EQ(Body(enemy), kRed) << "red for one frame and 0.1 s";
    w.Step(2);
    EXPECT_EQ(Body(enemy), Color::White());
    // The stagger pose ends with the flash, while the stun itself lasts CannotMoveTimer longer.
    EXPECT_EQ(Animation(enemy), 0);
    enemy->gameObject->SetActive(false);
  }
  // Guards the choice of seeds: the four rolls against 50 must include both an endured and a
  // staggering hit.
  EXPECT_GT(rolledEachWay[0], 0);
  EXPECT_GT(rolledEachWay[1], 0);
}

// A stagger cancels the wind-up: no strike follows, and once the stun ends a fresh wind-up starts from zero.
TEST_F(HitReaction, StaggerDuringWindUpRestartsItAfterTheStun) {
  TestKind* enemy = Spawn({2, 0, 0});
  enemy->Indurance = 0;
  enemy->CannotMoveTimer = 0.5f;
  RunUntilWindUp(enemy);
  w.StepSeconds(0.5f);

  enemy->EnemyGetDamage(10);
  const float hitAt = Time::time();
  // IsGetHit may still be false just after the hit, so the 0.05 s condition keeps the wait from
  // ending before the stagger has begun.
  ASSERT_TRUE(w.RunUntil([&] { return !enemy->IsGetHit && Time::time() > hitAt + 0.05f; }, 120));
  const float stunned = Time::time() - hitAt;
  EXPECT_NEAR(stunned, 1.0f / 60 + 0.1f + 0.5f, 2.0f / 60) << "the flash frame, 0.1 s, then CannotMoveTimer";
  EXPECT_FALSE(enemy->IsAttackReady);
  EXPECT_TRUE(enemy->aims.empty());

  // Ten frames are far fewer than the 0.5 s rest, so the new wind-up has to begin without another
  // AttackBetweenTimer.
  ASSERT_TRUE(w.RunUntil([&] { return enemy->windUps.size() == 2; }, 10));
  EXPECT_LT(enemy->BulletTimerTemp, 2.0f / 60);
  // Long enough for the 1 s wind-up but not for a further cycle, so a second aim could only come
  // from the cancelled one.
  w.StepSeconds(1.2f);
  ASSERT_EQ(enemy->aims.size(), 1u);
  EXPECT_NEAR(enemy->aims[0] - enemy->windUps[1], 1.0f, 2.0f / 60);
}

// Overlapping staggers: each reaction clears the stun when it ends, so the earliest end frees the enemy.
TEST_F(HitReaction, OverlappingStaggersEndWithTheEarliest) {
  TestKind* enemy = Spawn({2, 0, 0});
  enemy->Indurance = 0;
  RunUntilWindUp(enemy);
  enemy->EnemyGetDamage(1);
  const float firstAt = Time::time();
  w.StepSeconds(0.3f);
  enemy->EnemyGetDamage(1);
  ASSERT_TRUE(w.RunUntil([&] { return !enemy->IsGetHit; }, 120));
  // The first stagger ends about 0.62 s after its hit and the second would end about 0.92 s after
  // it, a gap well beyond the tolerance.
  EXPECT_NEAR(Time::time() - firstAt, 1.0f / 60 + 0.1f + 0.5f, 2.0f / 60);
}

TEST_F(HitReaction, HitsWhileTheHeroIsDeadAreIgnored) {
  TestKind* enemy = Spawn({2, 0, 0});
  RunUntilWindUp(enemy);
  hero->isDead = true;
  Random::InitState(7);
  // With Indurance 0 and 500 damage against 100 health, a hit that counted would be lethal, so the
  // checks below could not miss it.
  enemy->Indurance = 0;
  enemy->EnemyGetDamage(500);
  const int nextDraw = Random::Range(0, 1 << 30);
  Random::InitState(7);
  EXPECT_EQ(nextDraw, Random::Range(0, 1 << 30)) << "no roll was drawn";
  w.Step(2);
  EXPECT_FLOAT_EQ(enemy->CurHP, 100);
  EXPECT_EQ(Body(enemy), Color::White());
  EXPECT_FALSE(enemy->IsGetHit);
  EXPECT_EQ(enemy->status, TestKind::Idle);
}

// The standing enemy keeps the base damage hook: it flashes and staggers but never loses health.
TEST_F(HitReaction, StandingEnemyNeverLosesHealth) {
  Enemy0* enemy = Build<Enemy0>({2, 0, 0});
  enemy->Indurance = 0;
  Activate(enemy);
  w.Step();
  enemy->EnemyGetDamage(1000);
  EXPECT_EQ(Body(enemy), kRed);
  w.Step();
  EXPECT_TRUE(enemy->IsGetHit);
  // Two seconds outlast both the stagger of about 0.62 s and the 1 s a death takes, so an enemy
  // still active here did not die.
  w.StepSeconds(2);
  EXPECT_FLOAT_EQ(enemy->CurHP, 100);
  EXPECT_TRUE(enemy->gameObject->activeSelf());
  EXPECT_FALSE(enemy->IsGetHit);
}
}  // namespace
