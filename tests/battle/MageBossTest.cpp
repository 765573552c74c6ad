#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "bosses/BossMage.h"
#include "bosses/skills/BurstAttack.h"
#include "bosses/skills/BurstReady.h"
#include "bosses/skills/MeteorReady.h"
#include "bosses/skills/MeteorSmallReady.h"
#include "bosses/skills/RotateReady.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "tests/battle/BossArena.h"

namespace {
using Status = BossMage::Status;
constexpr int kMage = 2;

float HeadingOf(const Vector3& d) { return std::atan2(d.x, d.z) * 57.29578f; }

struct ChoiceCase {
  const char* name;
  std::vector<int> open;  // skills available
  bool fullSP;
  float distance;
  int chosen;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class MageChoice : public testing::TestWithParam<ChoiceCase> {};

// The full SP bar first, then the burst at any distance, the quake nearer than 30, the meteor nearer than 35.
TEST_P(MageChoice, FollowsTheMagesOrder) {
  const ChoiceCase c = GetParam();
  BossArena a(0, kMage);
  ASSERT_TRUE(a.ready());
  BossMove& boss = a.any();
  a.OfferOnly(c.fullSP ? 3 : -1);
  for (int k : c.open) boss.IsSkillOK[static_cast<std::size_t>(k)] = true;
  a.PlaceHero(0, -c.distance);
  a.world().world().Step();
  EXPECT_EQ(boss.status, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, MageChoice,
                         testing::Values(ChoiceCase{"NothingUnlocked", {}, false, 5, Status::Chase},
                                         ChoiceCase{"MeteorNearerThan35", {0}, false, 34.9f, Status::Meteor},
                                         ChoiceCase{"NoMeteorAt35", {0}, false, 35, Status::Chase},
                                         ChoiceCase{
                                             "QuakeBeforeMeteorNearerThan30", {0, 1}, false, 29.9f, Status::Quake},
                                         ChoiceCase{"OnlyTheMeteorFrom30", {0, 1}, false, 30, Status::Meteor},
                                         ChoiceCase{"BurstAtAnyDistance", {0, 1, 2}, false, 60, Status::Burst},
                                         ChoiceCase{"FullSPBarFirst", {0, 1, 2}, true, 5, Status::Rotate}),
                         [](const auto& info) { return std::string(info.param.name); });

// The big meteor falls on where the hero stood and hurts them there; it breaks into ten small markings within 30
// of its landing point along each axis, and each small meteor hops up and lands on its own marking 2 s later.
TEST(MageMeteor, FallsOnTheHeroAndBreaksIntoTenHops) {
  BossArena a(0, kMage);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossMage>();
  a.OfferOnly(0);
  a.PlaceHero(6, -14);
  a.world().world().Step(3);
  const Vector3 target = boss.MeteorSkillReady->transform.position();
  EXPECT_NEAR(target.x, a.hero().transform->position().x, 1e-3f);
  a.Seconds(boss.SkillReadyTime[0] + 0.35f);
  EXPECT_EQ(a.hero().MaxHP - a.hero().CurHP, boss.Damage) << "the meteor landed on the hero";
  ASSERT_EQ(boss.MeteorSmallReady.size(), 10u);
  a.PlaceHero(200, 200);
  for (GameObject* m : boss.MeteorSmallReady) {
    ASSERT_TRUE(m->activeSelf());
    // Round the landing point, a little past the marking along the dive.
    EXPECT_LE(std::fabs(m->transform.position().x - target.x), 32.0f);
    EXPECT_LE(std::fabs(m->transform.position().z - target.z), 30.0f);
  }
  a.Seconds(1);
  GameObject* hop = boss.MeteorSmallReady[0]->GetComponent<MeteorSmallReady>()->AttackEffect;
  EXPECT_NEAR(hop->transform.position().y, 20, 1.5f) << "at the top of its hop";
  a.Seconds(0.97f);
  const Vector3 m0 = boss.MeteorSmallReady[0]->transform.position();
  EXPECT_NEAR(hop->transform.position().x, m0.x, 1);
  EXPECT_NEAR(hop->transform.position().z, m0.z, 1);
  a.Seconds(0.3f);
  EXPECT_FALSE(hop->activeSelf()) << "landed and back under its marking";
  EXPECT_EQ(hop->transform.parent(), &boss.MeteorSmallReady[0]->transform);
}

// Sixteen lanes 22.5 degrees apart in four crosses shown half a second apart; a hero on a lane is hit.
TEST(MageQuake, FourCrossesCoverSixteenDirections) {
  BossArena a(0, kMage);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossMage>();
  ASSERT_EQ(boss.QuakeReady.size(), 16u);
  std::vector<float> headings;
  for (GameObject* lane : boss.QuakeReady) {
    float h = HeadingOf(lane->transform.forward());
    headings.push_back(h < -1e-3f ? h + 360 : h);
  }
  std::sort(headings.begin(), headings.end());
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(headings[static_cast<std::size_t>(i)], 22.5f * static_cast<float>(i), 1e-2f);
  a.OfferOnly(1);
  a.PlaceHero(0, 12);
  a.Seconds(0.3f);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(boss.QuakeReady[static_cast<std::size_t>(j)]->activeSelf(), j < 4) << j;
  a.Seconds(0.5f);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(boss.QuakeReady[static_cast<std::size_t>(j)]->activeSelf(), j < 8) << j;
  a.Seconds(boss.SkillReadyTime[1] + 0.5f);
  EXPECT_GE(a.hero().MaxHP - a.hero().CurHP, boss.Damage) << "the shocks along lane 0 reach the hero";
}

// Twenty shots leave the burst's centre, each along a whole-number direction (or none); they drift, then speed
// away.
TEST(MageBurst, TwentyShotsFromTheCentre) {
  BossArena a(0, kMage);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossMage>();
  a.OfferOnly(2);
  a.PlaceHero(0, -60, 1e6f);
  a.Seconds(0.1f + boss.SkillReadyTime[2] + 0.04f);
  const auto& shots = boss.BurstReday->GetComponent<BurstReady>()->Shots;
  ASSERT_EQ(shots.size(), 20u);
  const Vector3 centre = boss.BurstReday->transform.position();
  for (GameObject* shot : shots) {
    ASSERT_TRUE(shot->activeSelf());
    auto* s = shot->GetComponent<BurstAttack>();
    const float len = glm::length(s->Dir);
    EXPECT_TRUE(std::fabs(len - 1) < 1e-4f || len == 0);
    EXPECT_EQ(s->Dir.y, 0);
    EXPECT_LT(glm::length(shot->transform.position() - centre), 0.5f) << "still drifting near the centre";
    EXPECT_GE(s->Timer, 0);
    EXPECT_LE(s->Timer, 2);
  }
}

// Six orbs laid 5 to 30 from the boss circle it clockwise at 150 degrees a second, keeping their distance, and go
// out after 5 s.
TEST(MageOrbs, SixOrbsCircleTheBoss) {
  BossArena a(0, kMage);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossMage>();
  ASSERT_EQ(boss.RotateReady.size(), 6u);
  a.OfferOnly(3);
  a.PlaceHero(0, -60, 1e6f);
  a.Seconds(0.15f);
  const Vector3 centre = boss.transform->position();
  for (GameObject* m : boss.RotateReady) {
    const Vector3 d = m->transform.position() - centre;
    const float r = glm::length(Vector3(d.x, 0, d.z));
    EXPECT_GE(r, 5 - 1e-3f);
    EXPECT_LE(r, 30 + 1e-3f);
  }
  a.Seconds(boss.SkillReadyTime[3] + 0.05f);
  GameObject* orb = boss.RotateReady[0]->GetComponent<RotateReady>()->AttackEffect;
  ASSERT_TRUE(orb->activeSelf());
  const Vector3 d0 = orb->transform.position() - centre;
  a.world().world().Step(6);  // 0.1 s: five physics steps
  const Vector3 d1 = orb->transform.position() - centre;
  EXPECT_NEAR(std::remainder(HeadingOf(d1) - HeadingOf(d0), 360.0f), 15, 3.1f) << "3 degrees a physics step";
  EXPECT_NEAR(glm::length(d1), glm::length(d0), 1e-2f);
  a.Seconds(5);
  EXPECT_FALSE(orb->activeSelf());
}
}  // namespace
