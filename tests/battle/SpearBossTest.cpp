#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "bosses/BossSpear.h"
#include "bosses/skills/SlashDownAttack.h"
#include "bosses/skills/SlashDownReady.h"
#include "bosses/skills/WhirlWindReady.h"
#include "bosses/skills/WhirldWindParticle.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "tests/battle/BossArena.h"

namespace {
using Status = BossSpear::Status;
constexpr int kSpear = 3;

float HeadingOf(const Vector3& d) { return std::atan2(d.x, d.z) * 57.29578f; }
float Turn(float a, float b) { return std::remainder(a - b, 360.0f); }

struct ChoiceCase {
  const char* name;
  std::vector<int> open;
  bool fullSP;
  int chosen;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SpearChoice : public testing::TestWithParam<ChoiceCase> {};

// The full SP bar first, then the smash series, then the slash fan; no range: far or near, it is the same.
TEST_P(SpearChoice, FollowsTheSpearsOrder) {
  const ChoiceCase c = GetParam();
  BossArena a(0, kSpear);
  ASSERT_TRUE(a.ready());
  BossMove& boss = a.any();
  a.OfferOnly(c.fullSP ? 2 : -1);
  for (int k : c.open) boss.IsSkillOK[static_cast<std::size_t>(k)] = true;
  a.PlaceHero(0, -40);
  a.world().world().Step();
  EXPECT_EQ(boss.status, c.chosen);
  if (c.chosen == Status::Chase) {
    EXPECT_NEAR(boss.Speed.z, -boss.MaxSpeed, 1e-3f) << "walking at the hero";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpearChoice,
                         testing::Values(ChoiceCase{"NothingUnlocked", {}, false, Status::Chase},
                                         ChoiceCase{"SlashFanAtAnyDistance", {0}, false, Status::SlashDown},
                                         ChoiceCase{"SmashesBeforeTheFan", {0, 1}, false, Status::SmashDown},
                                         ChoiceCase{"FullSPBarFirst", {0, 1}, true, Status::WhirlWind}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five lanes 22.5 degrees apart, symmetric about the boss's facing towards the hero; the waves run out along
// them, the one straight ahead hurts the hero, and every wave bursts at the wall into three sparks that land
// round the hero within 20 along each axis, each in 1 to 3 s.
TEST(SpearSlash, FiveWavesThatBurstIntoSparksAtTheWalls) {
  BossArena a(0, kSpear);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossSpear>();
  ASSERT_EQ(boss.SlashDownReady.size(), 5u);
  // One fan only: a second would call this one's sparks back.
  boss.SkillCooltime[0] = 100;
  a.OfferOnly(0);
  a.PlaceHero(0, -12);
  a.world().world().Step(2);
  const float facing = HeadingOf(boss.transform->forward());
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(Turn(HeadingOf(boss.SlashDownReady[static_cast<std::size_t>(i)]->transform.forward()), facing),
                -45 + 22.5f * static_cast<float>(i), 1e-2f);
  a.Seconds(boss.SkillReadyTime[0] + 0.6f);
  EXPECT_EQ(a.hero().MaxHP - a.hero().CurHP, boss.Damage) << "the middle wave";
  a.PlaceHero(0, -12, 1e6f);
  const Vector3 hero = a.hero().transform->position();
  a.Seconds(2);
  for (GameObject* lane : boss.SlashDownReady) {
    auto* wave = lane->GetComponent<SlashDownReady>()->AttackEffect->GetComponent<SlashDownAttack>();
    EXPECT_FALSE(wave->gameObject->activeSelf()) << "burst at the wall";
    ASSERT_EQ(wave->ParticleReady.size(), 3u);
    for (GameObject* m : wave->ParticleReady) {
      EXPECT_LE(std::fabs(m->transform.position().x - hero.x), 20.5f);
      EXPECT_LE(std::fabs(m->transform.position().z - hero.z), 20.5f);
    }
    EXPECT_GE(wave->randTimer, 1);
    EXPECT_LE(wave->randTimer, 3);
  }
  a.Seconds(3.2f);
  for (GameObject* lane : boss.SlashDownReady)
    for (GameObject* spark :
         lane->GetComponent<SlashDownReady>()->AttackEffect->GetComponent<SlashDownAttack>()->ParticleAttack)
      EXPECT_FALSE(spark->activeSelf()) << "landed and home";
}

// The smash series' hit frames lay the smash markings under the hero one after another, in turn round the six;
// a hero who stands still is hit.
TEST(SpearSmash, TheAnimationLaysSmashesUnderTheHero) {
  BossArena a(0, kSpear);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossSpear>();
  ASSERT_EQ(boss.SmashDownReady.size(), 6u);
  a.OfferOnly(1);
  a.PlaceHero(5, -9);
  a.Seconds(0.5f);
  ASSERT_GE(boss.SmashDownIndex, 1) << "a hit frame laid one";
  const Vector3 hero = a.hero().transform->position();
  const Vector3 at = boss.SmashDownReady[0]->transform.position();
  EXPECT_NEAR(at.x, hero.x, 1e-3f);
  EXPECT_NEAR(at.z, hero.z, 1e-3f);
  a.Seconds(boss.SkillReadyTime[1] * 3);
  EXPECT_GE(a.hero().MaxHP - a.hero().CurHP, boss.Damage);
  EXPECT_FALSE(boss.IsSkillOK[1]) << "cooling down";
  for (int i = 0; i < 40 && boss.status != Status::Idle; ++i) a.world().world().Step();
  a.Seconds(boss.SkillCooltime[1] + 0.1f);
  EXPECT_TRUE(boss.IsSkillOK[1]);
}

// The whirlwind drags the hero in at 1 unit a second for its 3 s while twenty sparks fly at it from 60 to 99 away.
TEST(SpearWhirlwind, PullsTheHeroInWhileSparksConverge) {
  BossArena a(0, kSpear);
  ASSERT_TRUE(a.ready());
  auto& boss = a.as<BossSpear>();
  a.OfferOnly(2);
  a.PlaceHero(0, -14, 1e6f);
  a.Seconds(boss.SkillReadyTime[2] + 0.1f);
  auto* whirl = boss.WhirlWindReady->GetComponent<WhirlWindReady>();
  ASSERT_TRUE(whirl->AttackEffect->activeSelf());
  const Vector3 centre = whirl->AttackEffect->transform.position();
  ASSERT_EQ(whirl->AttackParticle.size(), 20u);
  for (GameObject* spark : whirl->AttackParticle) {
    const Vector3 d = spark->transform.position() - centre;
    const float r = glm::length(Vector3(d.x, 0, d.z));
    EXPECT_GE(r, 60 - 3.0f);
    EXPECT_LE(r, 99.5f);
    auto* s = spark->GetComponent<WhirldWindParticle>();
    EXPECT_GE(s->speed, 20);
    EXPECT_LT(s->speed, 40);
    EXPECT_LT(glm::dot(s->dir, d), 0) << "towards the centre";
  }
  const float before = glm::length(a.hero().transform->position() - centre);
  a.Seconds(2);
  const float after = glm::length(a.hero().transform->position() - centre);
  EXPECT_NEAR(before - after, 2, 0.2f);
  a.Seconds(1.2f);
  EXPECT_FALSE(whirl->AttackEffect->activeSelf()) << "gone after 3 s";
}
}  // namespace
