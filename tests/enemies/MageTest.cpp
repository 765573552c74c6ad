#include <cmath>

#include "enemies/MageMove.h"
#include "enemies/markings/EnemyCircleAttack.h"
#include "tests/enemies/KindArena.h"

namespace {
constexpr float kFrame = 1.0f / 60;

using Mage = KindArena;

// A Straight mage due west of the hero lays its extra circles due east of the first one, 6, 12, 18 units on,
// one every 0.2 s; the first lands on a whole-unit spot -5 to 4 units around the hero on each axis.
TEST_F(Mage, StraightMageDueWestLaysItsCirclesDueEast) {
  MageMove* mage = Clone<MageMove>(GameManager::MageStraight, {-10, 1, 0});
  ASSERT_EQ(mage->RangeObjects.size(), 3u);
  ASSERT_TRUE(w.RunUntil([&] { return mage->RangeEffect->activeSelf(); }, 120));
  const float firstAt = Time::time();
  const Vector3 first = mage->RangeEffect->transform.position();
  const Vector3 offset = first - player->transform.position();
  for (const float axis : {offset.x, offset.z}) {
    EXPECT_GE(axis, -5);
    EXPECT_LE(axis, 4);
    EXPECT_NEAR(axis, std::round(axis), 1e-4);
  }
  for (std::size_t i = 0; i < mage->RangeObjects.size(); ++i) {
    GameObject* circle = mage->RangeObjects[i];
    ASSERT_TRUE(w.RunUntil([&] { return circle->activeSelf(); }, 30)) << "circle " << i;
    EXPECT_NEAR(Time::time() - firstAt, MageMove::PlaceInterval * static_cast<float>(i + 1), kFrame + 1e-4);
    const Vector3 beyond = circle->transform.position() - first;
    const float expected = MageMove::LineSpacing * static_cast<float>(i + 1);
    EXPECT_NEAR(beyond.x, expected, 1e-4) << "circle " << i;
    EXPECT_NEAR(beyond.y, 0, 1e-4);
    EXPECT_NEAR(beyond.z, 0, 1e-4);
  }
  // The gauge waits for the placing, so the cast comes as the first circle bursts.
  EXPECT_FLOAT_EQ(mage->AttackCooltimeTemp, mage->AttackCoolTime - 3 * MageMove::PlaceInterval);
}

// A staggering hit while the circles fill hides every one of them, so none bursts, and stops the placing.
TEST_F(Mage, StaggerDuringWindUpCancelsEveryCircle) {
  MageMove* mage = Clone<MageMove>(GameManager::MageCross, {-8, 1, 0});
  ASSERT_TRUE(w.RunUntil([&] { return mage->RangeObjects[0]->activeSelf(); }, 120));
  mage->Indurance = 0;
  mage->EnemyGetDamage(1);
  EXPECT_FALSE(mage->RangeEffect->activeSelf());
  for (GameObject* circle : mage->RangeObjects) EXPECT_FALSE(circle->activeSelf());
  // The roll is judged a frame after the hit.
  w.Step(2);
  ASSERT_TRUE(mage->IsGetHit);
  mage->Indurance = 100;
  auto bursting = [&] {
    if (mage->RangeEffect->GetComponent<EnemyCircleAttack>()->AttackEffect->activeSelf()) return true;
    for (GameObject* circle : mage->RangeObjects)
      if (circle->GetComponent<EnemyCircleAttack>()->AttackEffect->activeSelf()) return true;
    return false;
  };
  // Past the moment the circles would have burst, but before a fresh wind-up can have filled.
  for (int frame = 0; frame < 90; ++frame) {
    w.Step();
    ASSERT_FALSE(bursting()) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(Taken(), 0);
}
}  // namespace
