/*
 * Lands hits on the hero and checks what follows: a spent shield orb, or lost health with
 * knockback, stun, blink and slow motion, or at zero health the revive offer and the death
 * sequence. Hits go through PlayerGetDamage, and results are read from the hero's public fields,
 * its material, the camera and the global time scale. Because a hit leaves effects running, the
 * tests step the world by chosen times to look before and after each one ends.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/player/HeroWorld.h"

namespace {

class HeroDamage : public ::testing::Test {
 protected:
  HeroDamage() {
    // The strike clip would fire slashes of its own during the stepped time. The animation
    // parameter can still be set and read with the animator off.
    hero._animator->SetEnabled(false);
    attacker = world.w.Make("Attacker");
    attacker->transform.SetPosition(world.hero->transform.position() + Vector3(0, 0, -3));
  }

  void Hit(float damage) { hero.PlayerGetDamage(damage, attacker); }
  // What the battle controller does when the revive advert pays.
  void Revive() {
    // The fatal hit left the scale at 0.1 and the hero disabled, so both are put back before
    // PlayerRevive.
    Time::SetTimeScale(1);
    hero.SetEnabled(true);
    hero.PlayerRevive();
  }
  float Metallic() const { return hero._material->material()->GetFloat("_Metallic"); }
  bool ColliderOn() const { return world.hero->GetComponent<Collider>()->enabled(); }
  float Fov() const { return world.cameraObj->GetComponent<Camera>()->fieldOfView; }

  HeroWorld world;
  // Bound from world.move, so world has to be declared first: members are initialised in
  // declaration order.
  PlayerMove& hero = *world.move;
  GameObject* attacker = nullptr;
};

TEST_F(HeroDamage, ShieldOrbsTakeHitsFromTheLastOneDown) {
  GameObject* orbs[3];
  for (int i = 0; i < 3; ++i) {
    orbs[i] = world.w.Make("Orb");
    world.game->buffShield[i] = orbs[i];
  }
  // The count is also the index just past the last orb standing: 2 goes to 1 and hides orbs[1], 1
  // goes to 0 and hides orbs[0], and at 0 the third hit reaches health, 100 - 50 = 50.
  world.game->buffShieldInt = 2;
  Hit(50);
  EXPECT_FALSE(orbs[1]->activeSelf());
  EXPECT_TRUE(orbs[0]->activeSelf());
  EXPECT_TRUE(hero.buffShieldCrashEffect->activeSelf());
  EXPECT_EQ(hero.buffShieldCrashEffect->transform.parent(), nullptr) << "left in the world where the orb broke";
  Hit(50);
  EXPECT_FALSE(orbs[0]->activeSelf());
  EXPECT_TRUE(orbs[2]->activeSelf()) << "already spent before: untouched";
  EXPECT_EQ(hero.CurHP, 100);
  EXPECT_FALSE(hero.isInvincible);
  Hit(50);
  EXPECT_EQ(hero.CurHP, 50);
  EXPECT_EQ(world.game->buffShieldInt, 0);
}

TEST_F(HeroDamage, ALandedHitKnocksBackStunsAndBlinks) {
  world.game->ComboInt = 6;
  Hit(12.5f);
  EXPECT_EQ(hero.CurHP, 87.5f);
  EXPECT_EQ(hero.hpTxt->text, "87.5");
  EXPECT_FLOAT_EQ(hero.HPBarImage->fillAmount(), 0.875f);
  EXPECT_EQ(world.game->ComboInt, 0) << "a hit on the hero ends the combo";
  EXPECT_TRUE(hero.IsGetHit);
  EXPECT_TRUE(hero.isInvincible);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  // The push is divided by the friction: 2 / 0.25 = 8.
  EXPECT_NEAR(hero.Speed.z, 2 / HeroWorld::kFriction, 1e-4f) << "away from the attacker";
  EXPECT_EQ(Metallic(), 1);
  world.w.Step(3);
  EXPECT_EQ(Time::timeScale(), 1) << "the slow motion lasts 0.02 s of real time";
  world.w.StepSeconds(0.5f);
  EXPECT_FALSE(hero.IsGetHit) << "the stun of the hero's entry has passed";
}

TEST_F(HeroDamage, HitsDuringTheBlinkAreIgnored) {
  Hit(10);
  // The blink ends between 0.9 s and 1.1 s: the hit at 0.9 s is ignored and leaves 90, the one
  // after 1.1 s counts and leaves 80.
  world.w.StepSeconds(0.9f);
  Hit(10);
  EXPECT_EQ(hero.CurHP, 90);
  world.w.StepSeconds(0.2f);
  EXPECT_FALSE(hero.isInvincible);
  EXPECT_EQ(Metallic(), 0);
  Hit(10);
  EXPECT_EQ(hero.CurHP, 80);
}

TEST_F(HeroDamage, AHitToExactlyZeroKillsAndOffersTheRevive) {
  hero.CurHP = 30;
  Hit(30);
  EXPECT_TRUE(hero.isDead);
  EXPECT_TRUE(hero.IsRevived);
  EXPECT_EQ(hero.hpTxt->text, "0");
  EXPECT_FALSE(hero.enabled()) << "frozen under the offer";
  EXPECT_FALSE(ColliderOn());
  EXPECT_FALSE(hero.JoyStickBack->activeSelf());
  EXPECT_EQ(hero._animator->GetInteger("animation"), 44);
  EXPECT_FALSE(hero.deadEffect->activeSelf()) << "not yet dead for good";
  world.w.StepSeconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f) << "the hit's slow motion stays while the offer is up";
  Hit(10);
  EXPECT_EQ(hero.CurHP, 0);
}

TEST_F(HeroDamage, AnOverkillShowsZeroNotANegativeNumber) {
  Hit(250);
  EXPECT_EQ(hero.hpTxt->text, "0");
  EXPECT_EQ(hero.HPBarImage->fillAmount(), 0);
}

TEST_F(HeroDamage, TheRevivedHeroIsImmuneWhileItBlinksAndHasNoSecondOffer) {
  Hit(100);
  Revive();
  EXPECT_EQ(hero.CurHP, 100);
  EXPECT_EQ(hero.hpTxt->text, "100");
  EXPECT_TRUE(ColliderOn());
  EXPECT_TRUE(hero.JoyStickBack->activeSelf());
  EXPECT_EQ(hero._animator->GetInteger("animation"), 0);
  // The blink after a revive outlasts a hit's: still immune at 1.5 s, vulnerable by 1.7 s. Until
  // then isDead stays true although health is full again.
  world.w.StepSeconds(1.5f);
  Hit(40);
  EXPECT_EQ(hero.CurHP, 100);
  EXPECT_TRUE(hero.isDead);
  world.w.StepSeconds(0.2f);
  EXPECT_FALSE(hero.isDead);
  Hit(40);
  EXPECT_EQ(hero.CurHP, 60);
  // Lets the blink of the 40-point hit run out, or the lethal hit would be ignored. That one takes
  // 60 - 60 = 0.
  world.w.StepSeconds(1.2f);
  Hit(60);
  EXPECT_TRUE(hero.isDead);
  EXPECT_TRUE(hero.deadEffect->activeSelf()) << "straight into the death sequence";
  EXPECT_FALSE(hero.SwordEffect->activeSelf());
  EXPECT_FLOAT_EQ(Fov(), 30) << "the death zoom runs on game time, stopped by the slow motion";
  // The death sequence is checked in stages: normal speed is back by 1.05 s, the body is black 1.1
  // s after that, and its alpha is 0 after another 1.1 s.
  world.w.StepSeconds(1.05f);
  EXPECT_EQ(Time::timeScale(), 1);
  world.w.StepSeconds(1.1f);
  const Color dark = hero._material->material()->color;
  EXPECT_EQ(Vector3(dark.r, dark.g, dark.b), Vector3(0)) << "gone dark";
  EXPECT_EQ(hero._material->material()->GetFloat("_Mode"), 2);
  world.w.StepSeconds(1.1f);
  EXPECT_EQ(hero._material->material()->color.a, 0) << "and faded out";
  EXPECT_EQ(Metallic(), 0);
}

TEST_F(HeroDamage, ADeclinedReviveGoesToTheDeathSequence) {
  Hit(100);
  // The zoom runs on game time, so the hit's 0.1 scale is lifted first; the view then narrows from
  // 30 to 20 within 0.6 s.
  Time::SetTimeScale(1);
  hero.PlayerDead();
  EXPECT_TRUE(hero.deadEffect->activeSelf());
  EXPECT_FALSE(hero.enabled());
  world.w.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Fov(), 20) << "the death zoom";
}

struct LaunchCase {
  const char* name;
  float sp;
  friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class HitDuringLaunchFrame : public HeroDamage, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(HitDuringLaunchFrame, CancelsTheWave) {
  world.w.PointerDown(HeroWorld::kTouch);
  world.w.Step();
  // Sets the charge directly in place of a long hold. A fresh hero's thresholds are 1, 2 and 3, so
  // 1.5 releases a partial wave and 3 a full one.
  hero.CurSP = GetParam().sp;
  world.w.PointerUp();
  world.w.Step();
  // Lands after the release frame and before the next one; the following second gives a wave that
  // was not cancelled time to appear.
  Hit(10);
  world.w.StepSeconds(1);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf());
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
  EXPECT_FALSE(hero.IsTimeLock);
  EXPECT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hero, HitDuringLaunchFrame,
                         ::testing::Values(LaunchCase{"Partial", 1.5f}, LaunchCase{"Full", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wind-up's end is a tween's completion, which stopping the hero's routines does not reach.
struct WindUpCase {
  const char* name;
  float damage;
  bool fatal;
  friend void PrintTo(const WindUpCase& c, std::ostream* os) { *os << c.name; }
};

class HitDuringWindUp : public HeroDamage, public ::testing::WithParamInterface<WindUpCase> {};

TEST_P(HitDuringWindUp, TheWaveStaysHomeAndTheTrailIsPutAway) {
  const WindUpCase& c = GetParam();
  world.w.PointerDown(HeroWorld::kTouch);
  world.w.Step();
  hero.CurSP = 3.1f;
  hero.ChargeTierUpdate();
  world.w.PointerUp();
  world.w.Step(10);
  // Makes sure the hit lands inside the wind-up; otherwise the checks below could hold without
  // proving anything.
  ASSERT_TRUE(hero.IsTimeLock);
  ASSERT_TRUE(hero.LaserTrail->activeSelf());
  Hit(c.damage);
  EXPECT_FALSE(hero.IsTimeLock) << "the hit takes the lock";
  EXPECT_FALSE(hero.LaserTrail->activeSelf());
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
  EXPECT_FLOAT_EQ(Fov(), 30);
  EXPECT_FLOAT_EQ(Time::timeScale(), c.fatal ? 0.1f : 1) << "no further slow motion from the hit";
  // Runs past the point where the wind-up would have ended. The checks are repeated because a
  // completion that still acted would show only now, as a wave, a chased object, a zoom or a
  // changed time scale.
  world.w.StepSeconds(1);
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf()) << "no release";
  EXPECT_EQ(world.camera->ChaseObj, nullptr);
  EXPECT_FLOAT_EQ(Fov(), 30);
  EXPECT_FLOAT_EQ(Time::timeScale(), c.fatal ? 0.1f : 1);
  EXPECT_EQ(hero.isDead, c.fatal);
  if (!c.fatal) {
    EXPECT_FALSE(hero.IsGetHit) << "stunned for its own time, then free";
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, HitDuringWindUp,
                         ::testing::Values(WindUpCase{"Survived", 10, false}, WindUpCase{"Fatal", 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
