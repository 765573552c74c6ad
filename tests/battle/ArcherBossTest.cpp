#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "bosses/BossArcher.h"
#include "bosses/skills/AroundArrowAttack.h"
#include "bosses/skills/BossSkillReady.h"
#include "bosses/skills/SpreadArrow.h"
#include "bosses/skills/UltArrowAttack.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "tests/battle/BossArena.h"

namespace {
using Status = BossArcher::Status;
constexpr int kArcher = 1;

float HeadingOf(const Vector3& d) { return std::atan2(d.x, d.z) * 57.29578f; }
// The signed difference a - b folded into (-180, 180].
float Turn(float a, float b) { return std::remainder(a - b, 360.0f); }

struct ChoiceCase {
  const char* name;
  int offered;  // the one skill available (3: the SP bar is full), -1 none
  float distance;
  int chosen;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ArcherChoice : public testing::TestWithParam<ChoiceCase> {};

// The full SP bar first, then the ring, the diving arrows, and the fan only nearer than 25.
TEST_P(ArcherChoice, FollowsTheArchersOrder) {
  const ChoiceCase c = GetParam();
  BossArena a(0, kArcher);
  ASSERT_TRUE(a.ready());
  BossMove& boss = a.any();
  a.OfferOnly(c.offered);
  // Every skill before the offered one in the order is open too: the offered one must still win.
  for (int k = 0; k < c.offered && c.offered < 3; ++k) boss.IsSkillOK[k] = true;
  a.PlaceHero(0, -c.distance);
  a.world().world().Step();
  EXPECT_EQ(boss.status, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcherChoice,
                         testing::Values(ChoiceCase{"NothingUnlocked", -1, 5, Status::Chase},
                                         ChoiceCase{"FanNearerThan25", 0, 24.9f, Status::SpreadArrow},
                                         ChoiceCase{"NoFanAt25", 0, 25, Status::Chase},
                                         ChoiceCase{"DivingArrowsBeforeTheFan", 1, 5, Status::RandomArrow},
                                         ChoiceCase{"RingBeforeTheRest", 2, 5, Status::AroundArrow},
                                         ChoiceCase{"FullSPBarFirst", 3, 5, Status::Ult}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ten arrows leave 10 degrees apart, symmetric about where the hero stood as the fan was announced; the
// hero in an arrow's path is hit once for the boss's damage. The fan then cools down for its cool-down.
TEST(ArcherFan, TenArrowsSymmetricAboutTheAim) {
  BossArena a(0, kArcher);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossArcher>();
  a.OfferOnly(0);
  a.PlaceHero(8, -12);
  const Vector3 aimAt = a.hero().transform->position() - boss.transform->position();
  const float aim = HeadingOf(aimAt);
  a.Seconds(boss.SkillReadyTime[0] + 0.05f);
  ASSERT_EQ(boss.SpreadSkillAttack.size(), 10u);
  float sum = 0;
  for (int i = 0; i < 10; ++i) {
    auto* arrow = boss.SpreadSkillAttack[static_cast<std::size_t>(i)]->GetComponent<SpreadArrow>();
    const float offset = Turn(HeadingOf(arrow->Dir), aim);
    EXPECT_NEAR(offset, -45 + 10 * i, 1e-2f) << "arrow " << i;
    sum += offset;
  }
  EXPECT_NEAR(sum, 0, 1e-2f) << "the fan is centred on the aim";
  // Into the path of the arrow just left of the aim.
  const Vector3 path = boss.SpreadSkillAttack[4]->GetComponent<SpreadArrow>()->Dir * 12.0f;
  a.PlaceHero(path.x, path.z);
  a.Seconds(1);
  EXPECT_EQ(a.hero().MaxHP - a.hero().CurHP, boss.Damage);
  EXPECT_FALSE(boss.IsSkillOK[0]);
  a.Seconds(boss.SkillCooltime[0]);
  EXPECT_TRUE(boss.IsSkillOK[0]) << "cooled down";
}

// A fan announced while the last one still flies calls its arrows back and hides them first.
TEST(ArcherFan, ANewFanRecallsTheLastOnesArrows) {
  BossArena a(0, kArcher);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossArcher>();
  a.OfferOnly(0);
  a.PlaceHero(30, 0, 1e6f);
  a.world().world().Step();
  a.PlaceHero(0, -10, 1e6f);
  a.Seconds(boss.SkillReadyTime[0] + 0.2f);
  ASSERT_TRUE(boss.SpreadSkillAttack[3]->activeSelf());
  a.OfferOnly(0);
  a.Seconds(0.05f);
  for (GameObject* arrow : boss.SpreadSkillAttack) {
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform.parent(), &boss.SpreadParent->transform);
  }
}

// Stage + 10 markings, each within 40 of the boss along both axes; a hero standing on one is hit when its arrow
// lands there.
TEST(ArcherDivingArrows, StagePlusTenMarkingsAroundTheBoss) {
  for (int stage : {0, 10}) {
    BossArena a(stage, kArcher);
    ASSERT_TRUE(a.ready());
    auto& boss = a.as<BossArcher>();
    ASSERT_EQ(static_cast<int>(boss.RandomArrowReady.size()), stage + 10);
    a.OfferOnly(1);
    a.PlaceHero(60, 60);
    a.Seconds(0.15f);
    GameObject* first = boss.RandomArrowReady[0];
    ASSERT_TRUE(first->activeSelf());
    const Vector3 centre = boss.transform->position();
    a.PlaceHero(first->transform.position().x - centre.x, first->transform.position().z - centre.z);
    a.Seconds(0.1f * static_cast<float>(stage + 10));
    for (GameObject* m : boss.RandomArrowReady) {
      const Vector3 d = m->transform.position() - centre;
      EXPECT_LE(std::fabs(d.x), 40.0f);
      EXPECT_LE(std::fabs(d.z), 40.0f);
    }
    a.Seconds(boss.SkillReadyTime[1]);
    EXPECT_GE(a.hero().MaxHP - a.hero().CurHP, boss.Damage) << "the arrow dived onto its marking";
  }
}

// Forty lanes 9 degrees apart, shown one by one a fortieth of the announcement apart; each arrow flies out along
// its lane; a hero on the lane at heading 90 is hit once.
TEST(ArcherRing, FortyArrowsNineDegreesApart) {
  BossArena a(0, kArcher);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossArcher>();
  ASSERT_EQ(boss.AroundArrowReady.size(), 40u);
  a.OfferOnly(2);
  a.PlaceHero(12, 0);
  const float step = boss.SkillReadyTime[2] / 40;
  a.Seconds(step * 10.5f);
  int shown = 0;
  for (GameObject* m : boss.AroundArrowReady) shown += m->activeSelf() ? 1 : 0;
  EXPECT_NEAR(shown, 10, 1);
  a.Seconds(boss.SkillReadyTime[2] * 2);
  for (int i = 0; i < 40; ++i) {
    auto* arrow = boss.AroundArrowReady[static_cast<std::size_t>(i)]
                      ->GetComponent<BossSkillReady>()
                      ->AttackEffect->GetComponent<AroundArrowAttack>();
    EXPECT_NEAR(Turn(HeadingOf(arrow->Dir), 9.0f * static_cast<float>(i)), 0, 1e-2f) << "lane " << i;
  }
  EXPECT_EQ(a.hero().MaxHP - a.hero().CurHP, boss.Damage);
}

// The ultimate: six volleys of 24 arrows half a second apart, 15 degrees apart within a volley and each volley
// turned 10 degrees on; every arrow curls a degree clockwise per physics step. Then the archer stands for the
// ultimate's cool-down before it walks again.
TEST(ArcherUltimate, SixVolleysOfTwentyFour) {
  BossArena a(0, kArcher);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossArcher>();
  ASSERT_EQ(boss.UltArrowAttack.size(), 144u);
  a.OfferOnly(3);
  a.PlaceHero(0, -80, 1e6f);
  a.Seconds(boss.SkillReadyTime[3] + 0.1f);
  int flying = 0;
  for (GameObject* arrow : boss.UltArrowAttack) flying += arrow->activeSelf() ? 1 : 0;
  EXPECT_EQ(flying, 24) << "the first volley";
  auto heading = [&](int n) {
    return boss.UltArrowAttack[static_cast<std::size_t>(n)]->GetComponent<UltArrowAttack>()->Heading;
  };
  for (int i = 1; i < 24; ++i) EXPECT_NEAR(heading(i) - heading(0), 15.0f * static_cast<float>(i), 1e-3f);
  a.Seconds(0.5f);
  // The second volley has flown one step less than the first's 25 steps: 25 degrees less turned, 10 more aimed.
  EXPECT_NEAR(heading(24) - heading(0), 10.0f - 25.0f, 1.01f);
  a.Seconds(2.1f);
  for (GameObject* arrow : boss.UltArrowAttack)
    EXPECT_NE(arrow->transform.parent(), &boss.UltArrowParent->transform) << "every arrow loosed";
  EXPECT_EQ(boss.status, BossMove::Idle) << "standing through the cool-down";
  a.Seconds(boss.SkillCooltime[3]);
  EXPECT_NE(boss.Speed, Vector3(0)) << "walking again";
}
}  // namespace
