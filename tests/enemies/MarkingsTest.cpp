/*
 * Lays enemy attack markings around a real hero and checks when they strike, whom they spare and
 * how they tidy up. The fixture makes the hero and an owner; a test then builds a marking on that
 * owner, sets its fill time and switches it on. Run steps the world and turns drops of the hero's
 * health into times in hits. Since hits keeps growing within a test, tests with several cases
 * clear it before each one. Steps made straight through the world leave hits untouched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/markings/Markings.h"
#include "enemies/Enemy0.h"
#include "enemies/markings/EnemyCircleAttack.h"
#include "enemies/markings/EnemyStraightAttack.h"
#include "enemies/markings/EnemySwordAttack.h"
#include "enemies/markings/StraightAttack.h"
#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "tests/player/HeroWorld.h"

namespace {
// Run counts hits in lots of this size, so a marking judged by the length of hits has to strike
// for exactly this much.
constexpr float kDamage = 7;

// The real hero standing still at its start, and an enemy that owns the markings. Every call of the hero's
// PlayerGetDamage is seen as a drop of its health: its second of invincibility is lifted after each frame.
class Markings : public ::testing::Test {
 protected:
  Markings() {
    hero._animator->SetEnabled(false);
    // No steering and no knock-back slide: the hero stays where the marking was laid.
    hero.SetEnabled(false);
    // Far more than the strikes here can use up, yet small enough for exact sums: floats near a
    // million are 0.0625 apart, so taking off 7 loses nothing.
    hero.MaxHP = hero.CurHP = 1e6f;
    at = world.hero->transform.position();
    GameObject* body = world.w.Make("Enemy");
    body->tag = "AI";
    owner = body->AddComponent<Enemy0>();
    owner->Damage = kDamage;
  }

  void Run(float seconds) {
    // Rounded up, so at least the asked time passes, with perhaps a frame more. Checks on times
    // therefore leave some slack.
    const int frames = static_cast<int>(std::ceil(seconds / world.w.frameTime));
    for (int i = 0; i < frames; ++i) {
      const float before = hero.CurHP;
      world.w.Step();
      // One frame may bring several hits. A drop of 14 is logged twice with the same time: 14,
      // then 7, then 0 ends the loop. Stopping at half a hit keeps rounding from adding or losing
      // one.
      for (float lost = before - hero.CurHP; lost > kDamage / 2; lost -= kDamage) hits.push_back(Time::time());
      hero.isInvincible = false;
    }
  }
  // Stands the owner so that the hero is `distance` away at `bearing` degrees, the owner facing `yaw`.
  void StandOwner(float bearing, float distance, float yaw) {
    // Bearing 0 points along +z and 90 along +x, the same sense as yaw. The offset is subtracted
    // because the owner moves, not the hero: bearing 90 at distance 3 puts the owner at x - 3,
    // with the hero due +x of it.
    const float b = bearing * Math::Deg2Rad;
    owner->transform->SetPosition(at - distance * Vector3(std::sin(b), 0, std::cos(b)));
    owner->transform->SetRotation(Math::Euler(0, yaw, 0));
  }
  static float Alpha(const GameObject* picture) {
    return picture->GetComponentInChildren<MeshRenderer>(true)->material()->color.a;
  }

  HeroWorld world;
  // Bound to an object that world holds, so world has to stay declared above it: members are
  // initialised in the order of their declaration.
  PlayerMove& hero = *world.move;
  Vector3 at{0, 0, 0};
  AI* owner = nullptr;
  // Times of the hits Run has seen, oldest first, with one entry per kDamage lost.
  std::vector<float> hits;
};

// Inside the fill's reach, only a player within 45 degrees of the owner's facing is cut.
TEST_F(Markings, SwordMarkingSparesAPlayerOutsideItsHalfAngle) {
  struct Case {
    float yaw, bearing;
    bool hurt;
  };
  // What counts is bearing minus yaw, taken the short way round. Yaw 90 with bearing 100 is 10 off
  // and cut, yaw 90 with bearing 0 is 90 off and spared. Across north, 350 and 10 are 20 apart and
  // cut, 350 and 60 are 70 apart and spared.
  const Case cases[] = {{0, 0, true},    {0, 40, true},   {0, -40, true}, {0, 50, false},  {0, -90, false},
                        {0, 180, false}, {90, 100, true}, {90, 0, false}, {350, 10, true}, {350, 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << ", bearing " << c.bearing);
    hits.clear();
    StandOwner(c.bearing, 3, c.yaw);
    EnemySwordAttack* sword = BuildSwordMarking(owner->transform, 5);
    sword->AttackReadyTimer = 0.5f;
    sword->gameObject->SetActive(true);
    // 0.4 s falls short of the 0.5 s fill. The second run ends at 0.8 s, past both the strike and
    // the 0.1 s after it.
    Run(0.4f);
    EXPECT_TRUE(hits.empty()) << "nothing before the fill is complete";
    Run(0.4f);
    EXPECT_EQ(hits.size(), c.hurt ? 1u : 0u);
    EXPECT_FALSE(sword->gameObject->activeSelf()) << "gone 0.1 s after striking";
    EXPECT_EQ(sword->transform->parent(), owner->transform) << "it turns with its owner";
  }
}

// Angles have to be compared around the circle, not as plain numbers. Yaw 350 and angle 10 differ
// by 340 as numbers but by 20 degrees in truth, so the target is in range; 300 and 250 are 50
// apart, beyond the 45 allowed. IsInRange is asked directly, without stepping a frame.
TEST_F(Markings, SwordRangeWrapsTheOwnersYaw) {
  struct Case {
    float yaw, angle;
    bool inRange;
  };
  const Case cases[] = {{350, 10, true}, {10, 350, true}, {350, 60, false}, {300, 250, false}, {180, 200, true}};
  EnemySwordAttack* sword = BuildSwordMarking(owner->transform, 5);
  sword->AttackReadyTimer = 10;
  sword->gameObject->SetActive(true);
  GameObject* target = world.w.Make("Target");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << ", angle " << c.angle);
    owner->transform->SetRotation(Math::Euler(0, c.yaw, 0));
    const float a = c.angle * Math::Deg2Rad;
    target->transform.SetPosition(sword->transform->position() + 4.0f * Vector3(std::sin(a), 0, std::cos(a)));
    EXPECT_EQ(sword->IsInRange(&target->transform), c.inRange);
  }
}

TEST_F(Markings, CircleExplodesWhereItWasLaidAfterItsOwnerMovedOn) {
  owner->transform->SetPosition(at + Vector3(0, 0, 8));
  EnemyCircleAttack* circle = BuildCircleMarking(owner->transform, owner, 3);
  circle->transform->SetPosition(at);
  circle->AttackReadyTimer = 0.5f;
  circle->gameObject->SetActive(true);
  // The owner leaves before the first frame of the fill. A marking still carried by its owner
  // would go 20 units along x with it and miss the hero.
  owner->transform->SetPosition(at + Vector3(20, 0, 0));

  Run(0.3f);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(circle->transform->parent(), nullptr);
  EXPECT_EQ(circle->transform->position(), at);
  // RunUntil logs no hits, so the single hit expected below has to land in the Run after the blast
  // first shows.
  ASSERT_TRUE(world.w.RunUntil([&] { return circle->AttackEffect->activeSelf(); }, 60));
  const float struck = Time::time();
  Run(0.15f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0], struck, 0.05f);
  const Vector3 blast = circle->AttackEffect->transform.position();
  EXPECT_NEAR(blast.x, at.x, 1e-4f);
  EXPECT_NEAR(blast.z, at.z, 1e-4f);
  EXPECT_EQ(circle->AttackEffect->transform.parent(), nullptr) << "the blast flies free";
  EXPECT_FALSE(circle->gameObject->activeSelf()) << "its strike window is 0.1 s";
  EXPECT_EQ(circle->transform->parent(), owner->transform);

  // The blast comes home, switched off, ready for the next showing.
  Run(1);
  EXPECT_FALSE(circle->AttackEffect->activeSelf());
  EXPECT_NE(circle->AttackEffect->transform.parent(), nullptr);
  EXPECT_EQ(circle->AttackEffect->transform.localPosition, Vector3(0));
  EXPECT_EQ(hits.size(), 1u);
}

// An owner cancels a marking by switching it off: it never strikes, and its next showing fills from nothing.
TEST_F(Markings, ACancelledMarkingNeverStrikesAndRefillsFromNothing) {
  // Two units behind the hero along +z, the way an unturned owner faces, so the sword reaches the
  // hero from here. The circle is laid on the hero by hand before each showing.
  owner->transform->SetPosition(at + Vector3(0, 0, -2));
  EnemyCircleAttack* circle = BuildCircleMarking(owner->transform, owner, 3);
  EnemySwordAttack* sword = BuildSwordMarking(owner->transform, 5);
  struct Case {
    const char* name;
    GameObject* marking;
    GameObject* fill;
  };
  const Case cases[] = {{"circle", circle->gameObject, circle->ReadyEffect},
                        {"sword", sword->gameObject, sword->ReadyEffect}};
  circle->AttackReadyTimer = sword->AttackReadyTimer = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hits.clear();
    if (c.marking == circle->gameObject) circle->transform->SetPosition(at);
    c.marking->SetActive(true);
    Run(0.3f);
    c.marking->SetActive(false);
    // The cancelled fill had 0.2 s left, so a strike that was merely delayed would show up within
    // this second.
    Run(1);
    EXPECT_TRUE(hits.empty());

    if (c.marking == circle->gameObject) circle->transform->SetPosition(at);
    c.marking->SetActive(true);
    // Checked before any frame is stepped: the fill has to be reset by the showing itself.
    EXPECT_EQ(c.fill->transform.localScale, Vector3(0));
    const float shown = Time::time();
    Run(0.8f);
    ASSERT_EQ(hits.size(), 1u);
    // A fill that went on from where it was cut, at 0.3 s, would strike after 0.2 s instead of the
    // full 0.5 s.
    EXPECT_NEAR(hits[0] - shown, 0.5f, 0.05f);
  }
}

// Damage is the owner's at the marking's first showing: after the spawner has scaled it.
TEST_F(Markings, MarkingsStrikeWithTheOwnersDamageAtTheirFirstShowing) {
  StandOwner(0, 2, 0);
  EnemySwordAttack* sword = BuildSwordMarking(owner->transform, 5);
  // 21 is in force when the marking is first shown. The change to 100 right after the showing
  // comes too late and must not reach the strike.
  owner->Damage = 3 * kDamage;
  sword->AttackReadyTimer = 0.2f;
  sword->gameObject->SetActive(true);
  owner->Damage = 100;
  // The loss is read directly, because Run would log one strike of 21 as three hits of 7.
  const float before = hero.CurHP;
  world.w.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(before - hero.CurHP, 3 * kDamage);
}

// The burning ground outlasts its blast by 8 s and hurts a player standing in it once a second.
TEST_F(Markings, LingeringAreaHurtsOncePerSecondUntilItIsGone) {
  const Prefab remain = RemainEffectTemplate(6);
  owner->transform->SetPosition(at + Vector3(0, 0, 10));
  // The blast (radius 1) misses the hero 2.2 away; the area it leaves (radius 3) does not.
  EnemyCircleAttack* circle = BuildCircleMarking(owner->transform, owner, 2, {}, &remain);
  circle->transform->SetPosition(at + Vector3(2.2f, 0, 0));
  circle->AttackReadyTimer = 0.2f;
  circle->gameObject->SetActive(true);
  ASSERT_TRUE(world.w.RunUntil([&] { return circle->RemainEffectTemp != nullptr; }, 60));
  GameObject* area = circle->RemainEffectTemp;
  const float made = Time::time();
  EXPECT_EQ(area->transform.position(), at + Vector3(2.2f, 0, 0));

  Run(10);
  // Hits fall at about 0, 1, 2 and so on up to 7 s after the area appears, which makes eight. The
  // area is gone before a ninth could come at 8 s, and the run of 10 s would have caught it.
  ASSERT_EQ(hits.size(), 8u);
  EXPECT_NEAR(hits[0], made, 0.05f);
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 1, 0.05f) << i;
  EXPECT_LT(hits.back(), made + 8);
  EXPECT_FALSE(area->activeInHierarchy()) << "gone from play";
}

// Burnt-out areas wait for the next blast; one still burning is never taken from under the player.
TEST_F(Markings, LingeringAreaIsLaidAgainByTheNextBlastAndGoesWithItsMarking) {
  const Prefab remain = RemainEffectTemplate(6);
  owner->transform->SetPosition(at + Vector3(0, 0, 10));
  EnemyCircleAttack* circle = BuildCircleMarking(owner->transform, owner, 2, {}, &remain);
  circle->AttackReadyTimer = 0.2f;
  auto blast = [&](Vector3 where) {
    circle->transform->SetPosition(where);
    // Cleared because it still points to the area of the previous blast; the wait below would
    // otherwise end at once and hand that one back.
    circle->RemainEffectTemp = nullptr;
    circle->gameObject->SetActive(true);
    EXPECT_TRUE(world.w.RunUntil([&] { return circle->RemainEffectTemp != nullptr; }, 60));
    // Lets the marking finish its 0.1 s strike and switch off, so that the next call can show it
    // again.
    Run(0.2f);
    return circle->RemainEffectTemp;
  };
  GameObject* first = blast(at + Vector3(2.2f, 0, 0));
  GameObject* second = blast(at + Vector3(2.2f, 0, 0));
  EXPECT_NE(second, first) << "the first still burns";
  // Longer than the 8 s an area burns, so both are out and free to be used again.
  Run(9);
  ASSERT_FALSE(first->activeInHierarchy());
  ASSERT_FALSE(second->activeInHierarchy());

  hits.clear();
  // Laid on the hero's other side, so an area reused without being moved would be noticed.
  GameObject* again = blast(at - Vector3(2.2f, 0, 0));
  EXPECT_TRUE(again == first || again == second);
  EXPECT_EQ(again->transform.position(), at - Vector3(2.2f, 0, 0));
  // With the 0.2 s inside blast the area has burnt for about 1.7 s, enough for the hits at 0 and 1
  // s but not for a third.
  Run(1.5f);
  EXPECT_EQ(hits.size(), 2u) << "it hurts again, once a second";

  Destroy(circle->gameObject);
  GameObject* idle = again == first ? second : first;
  EXPECT_TRUE(idle->destroyed());
  EXPECT_TRUE(again->activeInHierarchy()) << "it burns out first";
  // Added to the 1.7 s already burnt, this passes the area's 8 s. With its marking destroyed, it
  // has to go for good instead of waiting for another blast.
  Run(8);
  EXPECT_TRUE(again->destroyed());
}

TEST_F(Markings, StripMarkingGrowsAlongItsLengthAndOnlyWarns) {
  // The owner stands on the hero's own spot, which gives the empty hits at the end a meaning.
  owner->transform->SetPosition(at);
  EnemyStraightAttack* strip = BuildStripMarking(owner->transform, 8, 2);
  strip->AttackReadyTimer = 0.6f;
  strip->gameObject->SetActive(true);
  EXPECT_EQ(strip->ReadyEffect->transform.localScale, Vector3(1, 0, 1));
  // Halfway through the 0.6 s fill. The limits on the length are wide on purpose: growth is
  // required, a certain curve is not.
  Run(0.3f);
  const Vector3 half = strip->ReadyEffect->transform.localScale;
  EXPECT_EQ(half.x, 1);
  EXPECT_EQ(half.z, 1);
  EXPECT_GT(half.y, 0.2f);
  EXPECT_LT(half.y, 0.95f);
  EXPECT_GT(Alpha(strip->gameObject), 0);
  // At 0.65 s the fill is over and both pictures must be fully transparent; by 0.75 s the strip
  // itself must be switched off.
  Run(0.35f);
  EXPECT_EQ(Alpha(strip->gameObject), 0);
  EXPECT_EQ(Alpha(strip->ReadyEffect), 0);
  Run(0.1f);
  EXPECT_FALSE(strip->gameObject->activeSelf());
  EXPECT_TRUE(hits.empty());

  strip->gameObject->SetActive(true);
  EXPECT_GT(Alpha(strip->gameObject), 0) << "its colours come back with each showing";
}

TEST_F(Markings, HitPieceHurtsForATenthOfASecondEachTimeItIsShown) {
  owner->transform->SetPosition(at + Vector3(0, 0, -6));
  StraightAttack* piece = BuildHitPiece(owner->transform, 2, 2);
  // A hit piece is given its damage by hand here, where the sword and circle take theirs from the
  // owner.
  piece->Damage = kDamage;
  piece->transform->SetPosition(at);
  piece->gameObject->SetActive(true);
  Run(0.2f);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_FALSE(piece->_col->enabled());
  EXPECT_TRUE(piece->gameObject->activeSelf()) << "its owner hides it";
  // Off and on again with no frame between: showing the piece must be enough to switch its
  // collider back on.
  piece->gameObject->SetActive(false);
  piece->gameObject->SetActive(true);
  Run(0.2f);
  EXPECT_EQ(hits.size(), 2u);
}

}  // namespace
