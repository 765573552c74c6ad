/*
 * Runs the companions that the roulette's buffs bring in a simulated battle and checks their
 * paths, their damage and how they end. A test grants buffs with GetBuff, places dummies at
 * offsets from the hero, steps the world and reads the damage that the dummies recorded. Dragons
 * and their missiles take their victim from the game's EnemyList, while blades and the bolt also
 * strike dummies that were not listed there.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <glm/geometric.hpp>

#include "content/hero/BuffEffects.h"
#include "host/animation/Animator.h"
#include "host/physics/SphereCollider.h"
#include "player/ElectricBuff.h"
#include "player/dragonMissile.h"
#include "player/draonEffect.h"
#include "tests/player/HeroWorld.h"
#include "tests/player/TargetDummy.h"

namespace {

// The roulette's buff kinds that bring companions.
constexpr int kBlade = 0, kShield = 1, kDragon = 5, kLightning = 6;

// The hero standing still (its swing held, so no slash of its own joins in) with the battle's companions built.
class BuffEffects : public ::testing::Test {
 protected:
  BuffEffects() {
    hero._animator->SetEnabled(false);
    BuildBuffEffects(nullptr, world.hero, game);
    // The hero takes its bolt from the controller before its first frame, which has passed here.
    hero.electricEffect = game.electricHitEffect;
    // One frame passes here so that the new companions are running before a test grants a buff.
    world.w.Step();
  }

  Vector3 HeroAt() const { return world.hero->transform.position(); }
  GameObject* Bolt() const { return game.electricHitEffect; }
  // An enemy the battle knows of, so that dragons breathe and missiles chase it.
  TargetDummy* ListedEnemy(Vector3 at) {
    TargetDummy* enemy = TargetDummy::Make(at);
    game.EnemyList.push_back(enemy->gameObject);
    return enemy;
  }

  // Declared before the two references because they are bound from it, and members are initialised
  // in order of declaration.
  HeroWorld world;
  PlayerMove& hero = *world.move;
  GameManager& game = *world.game;
};

TEST_F(BuffEffects, ABladeHitsWhatItSweepsOnEveryPassWithTheHerosDamage) {
  // The distance of 2.6 is the radius of the blades' circle, so both dummies stand right on the
  // path and only the tag "Obj" sets the second apart.
  TargetDummy* enemy = TargetDummy::Make(HeroAt() + Vector3(2.6f, 0, 0));
  TargetDummy* block = TargetDummy::Make(HeroAt() + Vector3(-2.6f, 0, 0), "Obj");
  game.GetBuff(kBlade);
  // 600 degrees a second: a pass every 0.6 s.
  world.w.StepSeconds(2);
  // Two seconds at 600 degrees a second make 1200 degrees, or three and a third turns, so the
  // count is three or four depending on where the blade starts.
  EXPECT_GE(enemy->taken.size(), 3u);
  EXPECT_LE(enemy->taken.size(), 4u);
  for (float damage : enemy->taken) EXPECT_FLOAT_EQ(damage, hero.Damage);
  EXPECT_EQ(game.ComboInt, static_cast<int>(enemy->taken.size())) << "weak feedback still counts into the combo";
  EXPECT_TRUE(block->taken.empty()) << "only enemies and bosses are struck";
}

TEST_F(BuffEffects, EachBladeWonAddsOneMoreToTheRingAroundTheHero) {
  game.GetBuff(kBlade);
  game.GetBuff(kBlade);
  EXPECT_TRUE(game.buffSword[0]->activeSelf());
  EXPECT_TRUE(game.buffSword[1]->activeSelf());
  EXPECT_FALSE(game.buffSword[2]->activeSelf());
  // The hero is moved after the buffs were granted, so a ring that stayed at the old centre would
  // fail below.
  world.hero->transform.SetPosition(HeroAt() + Vector3(5, 0, 3));
  world.w.Step(7);
  for (int i = 0; i < 2; ++i) {
    const Vector3 blade = game.buffSword[i]->transform.GetChild(0)->position();
    // Height is left out of the radius and checked separately, so a blade that is too high can't
    // pass as one on the circle.
    const Vector3 flat = blade - HeroAt();
    EXPECT_NEAR(glm::length(Vector2(flat.x, flat.z)), 2.6f, 1e-3f) << "on the floor circle round the moved hero";
    EXPECT_NEAR(flat.y, 0, 1e-3f);
  }
}

TEST_F(BuffEffects, ShieldOrbsRideWithTheHeroAndTurn) {
  game.GetBuff(kShield);
  world.hero->transform.SetPosition(HeroAt() + Vector3(-4, 0, 2));
  // The step brings the orbs to the hero's new place before the first position is recorded.
  world.w.Step();
  const Vector3 before = game.buffShield[0]->transform.position();
  EXPECT_NEAR(glm::distance(before, HeroAt()), 1.7f, 1e-3f);
  world.w.StepSeconds(0.5f);
  EXPECT_NEAR(glm::distance(game.buffShield[0]->transform.position(), HeroAt()), 1.7f, 1e-3f);
  // A turn of 100 degrees at radius 1.7 moves an orb by 2 * 1.7 * sin 50, about 2.6 units. The
  // distance check before this one would also pass for an orb that stood still.
  EXPECT_GT(glm::distance(game.buffShield[0]->transform.position(), before), 1) << "100 degrees round in half a second";
}

TEST_F(BuffEffects, TheBoltBouncesBetweenEnemyAndHeroForFiveArrivals) {
  TargetDummy* enemy = TargetDummy::Make(HeroAt() + Vector3(0, 0, 10));
  game.GetBuff(kLightning);
  // The second win raises the bolt's strength, seen below as scale 2 and twice the hero's damage.
  game.GetBuff(kLightning);
  EXPECT_TRUE(game.electricEffect->activeSelf()) << "the crackle on the hero";
  hero.SwordNormalAttack();
  ASSERT_TRUE(Bolt()->activeSelf());
  EXPECT_EQ(Bolt()->transform.localScale, Vector3(2));
  // Enemy, hero, enemy, hero, enemy: 50 units at 60 a second.
  world.w.StepSeconds(0.75f);
  // The 50 units take about 0.83 s, so the bolt is still out at 0.75 s and gone at 1 s.
  EXPECT_TRUE(Bolt()->activeSelf());
  world.w.StepSeconds(0.25f);
  EXPECT_FALSE(Bolt()->activeSelf());
  ASSERT_EQ(enemy->taken.size(), 3u) << "one contact per arrival at the enemy";
  for (float damage : enemy->taken) EXPECT_FLOAT_EQ(damage, hero.Damage * 2);
}

TEST_F(BuffEffects, ASlashHitWhileTheBoltFliesLaunchesNoSecondBolt) {
  TargetDummy::Make(HeroAt() + Vector3(0, 0, 12));
  game.GetBuff(kLightning);
  hero.SwordNormalAttack();
  world.w.Step(6);
  const Vector3 flying = Bolt()->transform.position();
  // No frame is stepped between the two readings of the position, so a difference could come only
  // from this second slash.
  hero.SwordNormalAttack();
  EXPECT_EQ(Bolt()->transform.position(), flying);
}

TEST_F(BuffEffects, TheBoltFliesToTheNearestEnemyAndVanishesWithNothingInReach) {
  // The farther enemy is made first, so a bolt that took the first one created would miss the
  // expected target.
  TargetDummy::Make(HeroAt() + Vector3(0, 0, 9));
  TargetDummy* near = TargetDummy::Make(HeroAt() + Vector3(0, 0, -6));
  game.GetBuff(kLightning);
  hero.SwordNormalAttack();
  EXPECT_EQ(Bolt()->GetComponent<ElectricBuff>()->target, near->gameObject);
  // The count is still full straight after the launch, as no arrival has used any of it.
  EXPECT_EQ(Bolt()->GetComponent<ElectricBuff>()->count, 5);

  // The bolt looks for a target as it is switched on, so it is put away, moved and switched on
  // again to make it search from the far place.
  Bolt()->SetActive(false);
  Bolt()->transform.SetPosition(HeroAt() + Vector3(200, 0, 0));
  Bolt()->SetActive(true);
  EXPECT_FALSE(Bolt()->activeSelf()) << "no enemy and no hero within 25 units";
}

TEST_F(BuffEffects, DragonsHoverOnTheSameWorldSideWhateverTheHeading) {
  game.GetBuff(kDragon);
  game.GetBuff(kDragon);
  game.GetBuff(kDragon);
  game.GetBuff(kDragon);
  // The expected offset (-2, 5, -2) is added to the hero's position without being turned, so a
  // dragon that swung round with the hero would fail at 90 and 215 degrees.
  for (float heading : {0.0f, 90.0f, 215.0f}) {
    world.hero->transform.SetRotation(Math::Euler(0, heading, 0));
    world.w.StepSeconds(1);
    const Vector3 first = game.dragonEffect[0]->transform.position();
    const Vector3 last = game.dragonEffect[3]->transform.position();
    EXPECT_NEAR(glm::distance(first, HeroAt() + Vector3(-2, 5, -2)), 0, 1e-2f) << heading;
    EXPECT_NEAR(last.x - first.x, 4, 1e-2f) << heading;
    const Vector3 dragonForward = game.dragonEffect[0]->transform.forward();
    EXPECT_NEAR(glm::distance(dragonForward, world.Facing()), 0, 1e-3f) << "facing where the hero faces";
  }
}

TEST_F(BuffEffects, ADragonBreathesMissilesAtTheFirstListedEnemyForHalfTheDamage) {
  // This enemy is 10 units away and the next about 5.8, so a choice by distance would strike the
  // wrong one.
  TargetDummy* first = ListedEnemy(HeroAt() + Vector3(6, 0, 8));
  TargetDummy* nearer = ListedEnemy(HeroAt() + Vector3(-5, 0, 3));
  game.GetBuff(kDragon);
  // The run stops at the first hit, so the missile index and the burst are read at that moment;
  // 120 frames are the limit.
  ASSERT_TRUE(world.w.RunUntil([&] { return !first->taken.empty(); }, 120));
  EXPECT_FLOAT_EQ(first->taken[0], hero.Damage * 0.5f);
  EXPECT_TRUE(nearer->taken.empty()) << "list order, not distance";
  EXPECT_EQ(game.ComboInt, 0) << "a missile's hit is not the hero's";
  auto* dragon = game.dragonEffect[0]->GetComponent<draonEffect>();
  // One missile has left from slot 0, and the index already stands at the slot for the next.
  EXPECT_EQ(dragon->MissileIndex, 1);
  GameObject* missile = dragon->missileTemplate[0];
  EXPECT_FALSE(missile->activeSelf());
  auto* fly = missile->GetComponent<dragonMissile>();
  EXPECT_TRUE(fly->effect->activeSelf());
  EXPECT_LT(glm::distance(fly->effect->transform.position(), first->transform->position()), 1.5f)
      << "the burst plays where the missile struck";

  // The dragon reads the list as it goes on, so a few frames after the last enemy is gone its
  // attack parameter has to be back at 0.
  game.EnemyList.clear();
  world.w.Step(3);
  EXPECT_EQ(dragon->_ani->GetInteger("Attack"), 0) << "no breath without enemies";
}

TEST_F(BuffEffects, AMissileWhoseTargetDiesInFlightVanishesWithoutBursting) {
  TargetDummy* enemy = ListedEnemy(HeroAt() + Vector3(0, 0, 30));
  game.GetBuff(kDragon);
  world.w.Step(10);
  auto* dragon = game.dragonEffect[0]->GetComponent<draonEffect>();
  // Launched by hand so that the moment is known: with the enemy 30 units off, the missile is
  // still in the air three frames later.
  dragon->Attack();
  GameObject* missile = dragon->missileTemplate[0];
  world.w.Step(3);
  ASSERT_TRUE(missile->activeSelf());
  enemy->gameObject->SetActive(false);
  world.w.Step(2);
  EXPECT_FALSE(missile->activeSelf());
  // The burst tells the two endings apart: it is active after a strike and stays off when the
  // target is lost.
  EXPECT_FALSE(missile->GetComponent<dragonMissile>()->effect->activeSelf());

  game.EnemyList.clear();
  // This launch uses slot 1. No frame is stepped before the check, so the missile has to switch
  // itself off during the launch.
  dragon->Attack();
  EXPECT_FALSE(dragon->missileTemplate[1]->activeSelf()) << "nothing to chase: gone at once";
}

// What stands in a missile's way: it bursts on walls (harmlessly) and flies on past anything else.
struct InTheWay {
  const char* tag;
  bool bursts;
  // GoogleTest finds this function by the argument's type and uses it to describe the case in its
  // messages, where it would otherwise print raw bytes.
  friend void PrintTo(const InTheWay& c, std::ostream* os) {
    *os << c.tag << (c.bursts ? " bursts it" : " lets it by");
  }
};
class MissileInTheWay : public BuffEffects, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(MissileInTheWay, BurstsOnlyOnWhatItMayHit) {
  TargetDummy* enemy = ListedEnemy(HeroAt() + Vector3(0, 0, 20));
  TargetDummy* obstacle = TargetDummy::Make(HeroAt() + Vector3(0, 0, 10), GetParam().tag);
  game.GetBuff(kDragon);
  auto* dragon = game.dragonEffect[0]->GetComponent<draonEffect>();
  // With its animator off the dragon doesn't breathe by itself, which leaves the launch to the
  // direct call of Attack below.
  dragon->_ani->SetEnabled(false);
  world.w.Step(30);
  // Straight down the line through the obstacle.
  game.dragonEffect[0]->transform.SetPosition(HeroAt());
  // Slot 0 is freed, the index reset and the enemy's record emptied, so that whatever flew earlier
  // can't count towards the result.
  dragon->missileTemplate[0]->SetActive(false);
  dragon->MissileIndex = 0;
  enemy->taken.clear();
  dragon->Attack();
  world.w.Step(30);
  EXPECT_TRUE(obstacle->taken.empty());
  // The enemy stands 10 units behind the obstacle, so it stays unhurt exactly when the obstacle
  // stopped the missile.
  EXPECT_EQ(enemy->taken.empty(), GetParam().bursts);
}

// The last argument makes the tag part of the test's name, so tags must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tags, MissileInTheWay,
                         ::testing::Values(InTheWay{"Wall", true}, InTheWay{"Obj", false}, InTheWay{"Player", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(BuffEffects, TheHerosDeathForGoodPutsBladesAndDragonsAway) {
  game.GetBuff(kBlade);
  game.GetBuff(kDragon);
  game.GetBuff(kShield);
  hero.PlayerDead();
  // The loops cover the blades and dragons that were never won too; those have to be off as well.
  for (GameObject* blade : game.buffSword) EXPECT_FALSE(blade->activeSelf());
  for (GameObject* dragon : game.dragonEffect) EXPECT_FALSE(dragon->activeSelf());
  EXPECT_TRUE(game.buffShield[0]->activeSelf()) << "the orbs go with the scene";
}

TEST_F(BuffEffects, ASecondFatalHitAfterTheReviveAlsoPutsThemAway) {
  game.GetBuff(kBlade);
  game.GetBuff(kDragon);
  // A hero already marked as revived has no second life left, so damage above the current health
  // leads to the final death.
  hero.IsRevived = true;
  hero.PlayerGetDamage(hero.CurHP + 1, world.hero);
  EXPECT_FALSE(game.buffSword[0]->activeSelf());
  EXPECT_FALSE(game.dragonEffect[0]->activeSelf());
}

}  // namespace
