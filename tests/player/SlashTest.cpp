/*
 * Fires slashes from a standing hero at dummy enemies and checks who is hit, how often, for how
 * much and with what feedback. A swing starts in SwordEffectFunc and then needs stepped frames for
 * the slash's volume to touch the dummies, which record the damage they take. Hit feedback also
 * changes the global time scale, so the tests of it measure in real time or set the scale
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/animation/Animator.h"
#include "host/haptics/Haptics.h"
#include "host/time/Time.h"
#include "player/SwordEffect.h"
#include "tests/player/HeroWorld.h"
#include "tests/player/TargetDummy.h"

namespace {

// The hero standing at the origin facing world +z, with its swing clip held still so that each test fires
// its own slashes.
class Slash : public ::testing::Test {
 protected:
  Slash() { hero._animator->SetEnabled(false); }

  TargetDummy* Ahead(float distance) {
    return TargetDummy::Make(world.hero->transform.position() + world.Facing() * distance);
  }
  void Swing() {
    hero.SwordEffectFunc();
    // One frame more than the volume lives, so the slash is over before the checks and before a
    // next swing.
    world.w.Step(SwordEffect::kLiveFrames + 1);
  }

  HeroWorld world;
  PlayerMove& hero = *world.move;
};

TEST_F(Slash, TheHitCountsIntoTheComboBeforeItsBonusIsRead) {
  TargetDummy* enemy = Ahead(1.5f);
  // The hit raises the combo from 4 to 5 first; the bonus of 5 then adds 1 to the damage of 10.
  world.game->ComboInt = 4;
  Swing();
  // Stops here if nothing was hit, as taken[0] would read past the end of an empty vector.
  ASSERT_EQ(enemy->taken.size(), 1u);
  EXPECT_FLOAT_EQ(enemy->taken[0], 11) << "Damage 10 + the bonus of combo 5";
  EXPECT_EQ(world.game->ComboInt, 5);
}

TEST_F(Slash, OnlyWhatIsInFrontOfTheHeroIsHit) {
  // Turned away from the screen's up, so a slash laid out for the default facing would miss.
  world.hero->transform.SetRotation(Math::Euler(0, 40, 0));
  world.w.Step();
  TargetDummy* front = Ahead(2);
  TargetDummy* behind = Ahead(-2);
  TargetDummy* far = Ahead(4);
  Swing();
  EXPECT_EQ(front->taken.size(), 1u);
  EXPECT_TRUE(behind->taken.empty());
  EXPECT_TRUE(far->taken.empty());
}

TEST_F(Slash, AnEnemyInsideTheVolumeForAllItsFramesIsHitOncePerSwing) {
  TargetDummy* enemy = Ahead(1.5f);
  Swing();
  world.w.Step(20);
  EXPECT_EQ(enemy->taken.size(), 1u);
  Swing();
  EXPECT_EQ(enemy->taken.size(), 2u) << "the next swing is a fresh slash";
}

TEST_F(Slash, EveryEnemyTouchedInOneStepIsHitWithItsOwnSpark) {
  auto* slash = hero.SwordEffect->GetComponent<SwordEffect>();
  // A horizontal unit vector across the facing, so the dummies stand 1 to either side and, with
  // radius 0.5, do not overlap.
  const Vector3 side = glm::cross(world.Facing(), Vector3(0, 1, 0));
  TargetDummy* left = TargetDummy::Make(world.hero->transform.position() + world.Facing() * 1.5f + side);
  TargetDummy* right = TargetDummy::Make(world.hero->transform.position() + world.Facing() * 1.5f - side);
  Swing();
  EXPECT_EQ(left->taken.size(), 1u);
  EXPECT_EQ(right->taken.size(), 1u);
  EXPECT_EQ(world.game->ComboInt, 2);
  EXPECT_EQ(slash->Hiteffectindex, 2);
  const Vector3 spots[] = {slash->SwordHitEffect[0]->transform.position(),
                           slash->SwordHitEffect[1]->transform.position()};
  for (TargetDummy* enemy : {left, right}) {
    const Vector3 at = enemy->transform->position();
    // The nearer spark is taken, so the test does not depend on which enemy was touched first.
    EXPECT_LT(std::min(glm::distance(at, spots[0]), glm::distance(at, spots[1])), 1e-4f)
        << "a spark plays where each enemy stands";
  }
  EXPECT_TRUE(slash->HitEffect->activeSelf());
}

TEST_F(Slash, AStrongHitStopsTimeForAnInstantOfRealTime) {
  Ahead(1.5f);
  // The counter is static, so earlier tests may have raised it; the test compares the difference.
  const int medium = Haptics::mediumCount();
  hero.SwordEffectFunc();
  ASSERT_TRUE(world.w.RunUntil([] { return Time::timeScale() == 0; }, 5));
  EXPECT_EQ(Haptics::mediumCount(), medium + 1);
  EXPECT_FLOAT_EQ(world.camera->shakePower, 0.4f);
  const float stoppedAt = Time::realtimeSinceStartup();
  ASSERT_TRUE(world.w.RunUntil([] { return Time::timeScale() == 1; }, 10));
  // Measured on the real clock, because game time stands still at scale 0. The end shows up at a
  // frame boundary, hence one frame of tolerance.
  EXPECT_NEAR(Time::realtimeSinceStartup() - stoppedAt, 0.04f, world.w.frameTime);
}

struct LockedHit {
  const char* name;
  bool strong;
  friend void PrintTo(const LockedHit& c, std::ostream* os) { *os << c.name; }
};

class UnderTimeLock : public Slash, public ::testing::WithParamInterface<LockedHit> {};

TEST_P(UnderTimeLock, HitFeedbackLeavesTheSlowMotionAndTheScreenAlone) {
  hero.IsTimeLock = true;
  Time::SetTimeScale(0.1f);
  hero.AttackEffect(GetParam().strong);
  world.w.Step(10);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_EQ(hero.EnemyGradientImage->color.a, 0) << "no flash";
  EXPECT_EQ(world.game->ComboInt, 1) << "the hit still counts";
}

INSTANTIATE_TEST_SUITE_P(Hero, UnderTimeLock, ::testing::Values(LockedHit{"Strong", true}, LockedHit{"Weak", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandingHero, TheStrikeClipSlashesAtEachSwing) {
  HeroWorld world;
  TargetDummy* enemy = TargetDummy::Make(world.hero->transform.position() + world.Facing() * 1.5f);
  // The animator stays on here. Two swings take 0.9 s, and a third would need 1.35 s.
  world.w.StepSeconds(1);
  EXPECT_EQ(world.move->_animator->GetInteger("animation"), 2);
  EXPECT_EQ(enemy->taken.size(), 2u) << "two swings of 0.45 s in a second, the hit-stops aside";
}

}  // namespace
