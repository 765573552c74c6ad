#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "content/enemies/EnemyTemplates.h"
#include "enemies/ArcherMove.h"
#include "enemies/Bullet1.h"
#include "enemies/BulletStatus.h"
#include "tests/enemies/KindArena.h"

namespace {
using Archer = KindArena;

float Heading(Vector3 dir) { return std::atan2(dir.x, dir.z) * Math::Rad2Deg; }

// A five-fan aimed along +z: one bullet straight ahead and two at 20 and 40 degrees to either side, every one
// carrying the archer's damage, all from where the archer stands.
TEST_F(Archer, FiveFanAimedAlongPlusZ) {
  MakeBullets();
  ArcherMove* archer = Clone<ArcherMove>(GameManager::ArcherFive, {0, 1, -10}, 23);
  ASSERT_TRUE(w.RunUntil([&] { return game->BulletList.size() >= 5; }, 600));
  ASSERT_EQ(game->BulletList.size(), 5u);
  std::vector<float> headings;
  for (GameObject* bullet : game->BulletList) {
    const BulletStatus* shot = bullet->GetComponent<BulletStatus>();
    headings.push_back(Heading(shot->Dir));
    EXPECT_NEAR(shot->Dir.y, 0, 1e-6);
    EXPECT_NEAR(glm::length(shot->Dir), 1, 1e-5);
    EXPECT_FLOAT_EQ(shot->Damage, 23);
  }
  std::sort(headings.begin(), headings.end());
  const float expected[] = {-40, -20, 0, 20, 40};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(headings[i], expected[i], 1e-3);
  EXPECT_EQ(archer->AttackDir, Vector3(0, 0, 1));
}

// A homing bullet fired across the hero's line turns towards it by at most the steering weight each physics
// step (so never more than atan 0.05 per step), keeps turning that way, and goes back to the pool when its life
// ends.
TEST_F(Archer, HomingBulletBendsByAtMostTheSteeringWeight) {
  GameObject* obj = Instantiate(BulletTemplates()[static_cast<int>(BulletRow::Homing)]);
  obj->SetActive(false);
  auto* bullet = obj->GetComponent<Bullet1>();
  MoveHero({0, 1, 200});
  obj->transform.SetPosition({0, 1, 0});
  bullet->Dir = {-1, 0, 0};
  obj->SetActive(true);
  const float startedAt = Time::time();
  const float perStep = std::atan(Bullet1::Steering) * Math::Rad2Deg;

  float turned = 0;
  int frames = 0;
  while (obj->activeSelf() && frames++ < 600) {
    const Vector3 before = bullet->Dir;
    w.Step();
    const float turn = Math::DeltaAngle(Heading(before), Heading(bullet->Dir));
    // Towards the hero from its left: the heading grows.
    EXPECT_GE(turn, 0);
    EXPECT_LE(turn, perStep + 1e-3);
    turned += turn;
  }
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_NEAR(Time::time() - startedAt, bullet->BulletLifeTime, 2.0f / 60);
  EXPECT_GT(turned, 45) << "it did come round";
  EXPECT_TRUE(std::find(game->BulletList.begin(), game->BulletList.end(), obj) == game->BulletList.end());
}

// A bullet that bursts on a wall right beside the hero still hurts it, through its blast, once.
TEST_F(Archer, WallBurstNextToTheHeroHurtsThroughTheBlast) {
  // The bullet flies along z = 3 past the hero's side and bursts on the wall just beyond it.
  Wall({0, 1, 3});
  MoveHero({1.5f, 1, 4.2f});
  GameObject* obj = Instantiate(BulletTemplates()[static_cast<int>(BulletRow::Normal)]);
  obj->SetActive(false);
  auto* shot = obj->GetComponent<BulletStatus>();
  obj->transform.SetPosition({6, 1, 3});
  shot->Dir = {-1, 0, 0};
  shot->Damage = 9;
  obj->SetActive(true);
  ASSERT_TRUE(w.RunUntil([&] { return !obj->activeSelf(); }, 120));
  w.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Taken(), 9);
  w.StepSeconds(1);
  EXPECT_FLOAT_EQ(Taken(), 9);
}
}  // namespace
