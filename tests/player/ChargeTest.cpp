/*
 * Checks what a held touch builds up and what its release fires: nothing after a short hold, a
 * wave that grows with hold and combo after a longer one, and at full charge a stronger wave with
 * slow motion and a camera chase. The gauge is CurSP, and Release overwrites it just before the
 * finger lifts, so a test picks its charge without waiting for it. A wave leaves one frame after
 * the release, so tests step once more before they look at it.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "host/ui/UIParticleRenderer.h"
#include "player/MaxSwordEffect.h"
#include "tests/player/HeroWorld.h"
#include "tests/player/TargetDummy.h"

namespace {

class Charge : public ::testing::Test {
 protected:
  // With the animator off, no ordinary slash can add hits or combo to those of the waves.
  Charge() { hero._animator->SetEnabled(false); }

  // A hold that ends with the gauge at exactly `sp`.
  void Release(float sp) {
    world.w.PointerDown(HeroWorld::kTouch);
    world.w.Step();
    // Set after the frame that registers the touch and right before the lift, because the gauge
    // rises while the touch is held.
    hero.CurSP = sp;
    world.w.PointerUp();
    world.w.Step();
  }
  MaxSwordEffect* Partial() { return hero.MaxSwordEffect->GetComponent<MaxSwordEffect>(); }
  MaxSwordEffect* Full() { return hero.MaxSwordEffect2->GetComponent<MaxSwordEffect>(); }
  float Fov() const { return world.cameraObj->GetComponent<Camera>()->fieldOfView; }
  float Sparkle() const { return hero.spEffectSparkle->scale; }

  HeroWorld world;
  PlayerMove& hero = *world.move;
};

TEST_F(Charge, TheAurasStepUpOnceEachAsTheHoldGoesOn) {
  world.w.PointerDown(HeroWorld::kTouch);
  struct Tier {
    float at;
    GameObject* aura;
    float sparkle;
  };
  const Tier tiers[] = {
      {1.05f, hero.ChargeEffect, 50}, {2.05f, hero.ChargeEffect1, 70}, {3.05f, hero.ChargeEffect2, 100}};
  // One hold runs through all three tiers. Each mark lies 0.05 past a whole second, and exactly
  // one aura may be lit there, so a step up also has to put out the aura before it.
  for (const Tier& tier : tiers) {
    world.w.RunUntil([&] { return hero.CurSP >= tier.at; }, 400);
    for (GameObject* aura : {hero.ChargeEffect, hero.ChargeEffect1, hero.ChargeEffect2})
      EXPECT_EQ(aura->activeSelf(), aura == tier.aura) << aura->name << " at " << tier.at << " s";
    EXPECT_EQ(Sparkle(), tier.sparkle);
  }
  EXPECT_TRUE(hero.LaserTrail->activeSelf()) << "the full charge lights the streak";
  world.w.PointerUp();
  world.w.Step();
  for (GameObject* aura : {hero.ChargeEffect, hero.ChargeEffect1, hero.ChargeEffect2}) EXPECT_FALSE(aura->activeSelf());
  EXPECT_EQ(Sparkle(), 0);
}

TEST_F(Charge, AShortHoldFiresNothing) {
  Release(0.9f);
  world.w.Step(3);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf());
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Charge, APartialWaveGrowsWithTheHoldAndTheCombo) {
  world.game->ComboInt = 7;
  Release(1.5f);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf()) << "it leaves a frame after the release";
  world.w.Step();
  ASSERT_TRUE(hero.MaxSwordEffect->activeSelf());
  EXPECT_FLOAT_EQ(Partial()->Speed, 23);
  // Ten for each second of the hold make 15, and the combo of 7 adds 1; in the full wave's test a
  // combo of 10 adds 2.
  EXPECT_FLOAT_EQ(Partial()->Damage, 10 * 1.5f + 1);
  EXPECT_FALSE(Partial()->IsMax);
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
}

TEST_F(Charge, WavesFlyAlongTheHerosFacing) {
  world.hero->transform.SetRotation(Math::Euler(0, 130, 0));
  const Vector3 from = world.hero->transform.position();
  const Vector3 facing = world.Facing();
  Release(2.5f);
  world.w.Step(2);
  world.w.StepSeconds(0.5f);
  const Vector3 travel = hero.MaxSwordEffect->transform.position() - from;
  // Half a second at speed 25 makes 12.5 units. The tolerance is three frames of flight, which
  // covers the launch delay and the steps taken before the half second.
  EXPECT_NEAR(glm::length(travel), 25 * 0.5f, 25 * 3 * world.w.frameTime);
  EXPECT_GT(glm::dot(glm::normalize(travel), facing), 0.999f);
  world.w.StepSeconds(0.6f);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf()) << "a wave lives one second";
}

TEST_F(Charge, APartialWaveHitsEachEnemyOnItsWayOnce) {
  TargetDummy* near = TargetDummy::Make(world.Facing() * 5.0f + Vector3(0, 1, 0));
  TargetDummy* far = TargetDummy::Make(world.Facing() * 12.0f + Vector3(0, 1, 0));
  Release(1.5f);
  // At speed 23 the wave passes the far enemy after about half a second, and 1.2 s outlast its
  // whole life, so a repeated hit would show as a second entry.
  world.w.StepSeconds(1.2f);
  EXPECT_EQ(near->taken, std::vector<float>{15});
  EXPECT_EQ(far->taken, std::vector<float>{15});
  EXPECT_EQ(world.game->ComboInt, 2);
}

TEST_F(Charge, TheFullChargeFiresAtExactlyItsThresholdThoughItsAuraNeedsMore) {
  // At exactly the threshold the aura stays off, as it needs a gauge above Chargetimer2, while the
  // release that follows accepts the equal value.
  hero.CurSP = hero.Chargetimer2;
  hero.ChargeTierUpdate();
  EXPECT_FALSE(hero.ChargeEffect2->activeSelf());
  Release(hero.Chargetimer2);
  world.w.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(hero.IsTimeLock);
  EXPECT_TRUE(hero.MaxSwordEffect2->activeSelf());
  EXPECT_TRUE(Full()->IsMax);
  EXPECT_FLOAT_EQ(Full()->Speed, 30);
  EXPECT_FLOAT_EQ(Full()->Damage, 30);
}

TEST_F(Charge, TheFullWaveWaitsUnseenAndHarmlessThroughTheWindUp) {
  // Inside the wave's volume all through the wind-up, in which the unseen wave creeps on at a tenth of its speed.
  TargetDummy* close = TargetDummy::Make(world.hero->transform.position() + world.Facing() * 3.5f);
  // A combo of 10 is worth 2 extra damage at the launch, the second part of the 30 + 2 expected at
  // the end.
  world.game->ComboInt = 10;
  Release(3);
  world.w.Step();
  const float start = Time::realtimeSinceStartup();
  // The wind-up is timed on the real clock because game time runs at a tenth of it. The loop ends
  // at 0.55 s, just short of the 0.6 s after which the wave is shown.
  while (Time::realtimeSinceStartup() - start < 0.55f) {
    world.w.Step();
    EXPECT_TRUE(close->taken.empty());
    EXPECT_FALSE(Full()->_sprite->enabled());
    EXPECT_TRUE(hero.IsGetHit) << "frozen in place";
  }
  EXPECT_LT(Fov(), 16) << "zoomed in";
  // Only about 0.05 s of the wind-up remain, so ten frames have to be enough for the time lock to
  // end.
  ASSERT_TRUE(world.w.RunUntil([&] { return !hero.IsTimeLock; }, 10));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hero.IsGetHit);
  world.w.Step();
  EXPECT_TRUE(Full()->_sprite->enabled()) << "shown after its own 0.6 s, counted from a frame later";
  EXPECT_EQ(world.camera->ChaseObj, hero.MaxSwordEffect2) << "the camera follows the wave";
  world.w.Step(5);
  EXPECT_EQ(close->taken, std::vector<float>{30 + 2}) << "fixed at launch, before this hit raised the combo";
}

TEST_F(Charge, TheReleaseZoomsOutPastTheNormalViewAndSettles) {
  Release(3);
  // This carries the game past the wind-up, so the times that follow run at normal speed after the
  // launch.
  world.w.StepSeconds(0.7f);
  world.w.StepSeconds(0.6f);
  // The normal view is 30 degrees, so a wider angle here is the overshoot, which has to be gone by
  // the end of the test.
  EXPECT_GT(Fov(), 30);
  world.w.StepSeconds(0.3f);
  EXPECT_FALSE(hero.LaserTrail->activeSelf()) << "put away 0.3 s of game time after the launch";
  world.w.StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(Fov(), 30);
  EXPECT_EQ(world.camera->ChaseObj, nullptr);
}

}  // namespace
