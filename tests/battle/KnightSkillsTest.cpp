#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/skills/HoleAttack.h"
#include "bosses/skills/HoleReady.h"
#include "content/battle/Arenas.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "tests/battle/BossArena.h"

namespace {
using Status = BossKnight::Status;

// How far the hero is from the nearest outer wall's inner face.
float FromWall(const Vector3& p) {
  return std::fmin(kArenaSizeX / 2 - std::fabs(p.x), kArenaSizeZ / 2 - std::fabs(p.z));
}

struct SweepCase {
  const char* name;
  float distance;
  bool hurt;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class KnightSweep : public testing::TestWithParam<SweepCase> {};

// The blade sweeps the whole disc once: a hero inside it takes the boss's damage, one beyond its rim nothing.
TEST_P(KnightSweep, HurtsWithinItsDisc) {
  const SweepCase c = GetParam();
  BossArena a;
  ASSERT_TRUE(a.ready());
  a.OfferOnly(0);
  a.PlaceHero(c.distance, 0);
  a.Seconds(a.boss().SkillReadyTime[0] + 0.5f);
  EXPECT_EQ(a.hero().MaxHP - a.hero().CurHP, c.hurt ? a.boss().Damage : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, KnightSweep,
                         testing::Values(SweepCase{"Beside", 4, true}, SweepCase{"NearTheRim", 11, true},
                                         SweepCase{"BeyondTheRim", 14.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The charge catches the hero in its lane, drags them to the wall and slams them into it once; the boss stops
// there.
TEST(KnightCharge, CatchesTheHeroAndSlamsThemIntoTheWall) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(1);
  a.PlaceHero(0, -10);
  a.Seconds(boss.SkillReadyTime[1] + 1.5f);
  PlayerMove& hero = a.hero();
  EXPECT_EQ(hero.MaxHP - hero.CurHP, boss.Damage) << "one slam";
  EXPECT_LT(FromWall(hero.transform->position()), 6) << "carried to the wall";
  EXPECT_LT(hero.transform->position().z, -30);
  EXPECT_EQ(boss.Speed, Vector3(0)) << "the wall stopped the boss";
}

// A charge that misses the hero still ends at the first wall, without damage.
TEST(KnightCharge, AMissStopsAtTheWallWithoutDamage) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(1);
  a.PlaceHero(0, -10);
  a.world().world().Step(3);
  a.PlaceHero(20, 0);
  // The charge crosses the arena in about half a second; the next walk starts a rest later.
  a.Seconds(boss.SkillReadyTime[1] + 0.9f);
  EXPECT_EQ(a.hero().CurHP, a.hero().MaxHP);
  EXPECT_EQ(boss.Speed, Vector3(0));
  EXPECT_LT(FromWall(boss.transform->position()), 8);
}

// A hero on a lane of the first wave is carried outwards to the wall and slammed into it once; no other wave
// can carry them meanwhile, and at the wall they are let go.
TEST(KnightPush, CarriesTheHeroToTheWall) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(2);
  // Lane 0 runs along the boss's facing; the boss turns to the hero as it decides.
  a.PlaceHero(0, -12);
  PlayerMove& hero = a.hero();
  bool carried = false;
  for (float t = 0; t < boss.SkillReadyTime[2] + 2; t += 1.0f / 60) {
    a.world().world().Step();
    carried = carried || hero.IsCatch;
  }
  EXPECT_TRUE(carried);
  EXPECT_FALSE(hero.IsCatch) << "let go at the wall";
  EXPECT_EQ(hero.MaxHP - hero.CurHP, boss.Damage);
  EXPECT_LT(FromWall(hero.transform->position()), 4);
}

// The hole falls where the hero stood and hits them once; its field then hurts once a second while they stay
// (each tick past the blink after the last hit), burns out after its life and is laid again by the next hole,
// so fields never pile up.
TEST(KnightHole, TheFieldTicksThenBurnsOutAndIsReused) {
  BossArena a;
  ASSERT_TRUE(a.ready());
  BossKnight& boss = a.boss();
  a.OfferOnly(3);
  a.PlaceHero(0, -14);
  PlayerMove& hero = a.hero();
  auto* hole = boss.BlackHoleReady->GetComponent<HoleReady>()->AttackEffect->GetComponent<HoleAttack>();
  ASSERT_TRUE(a.world().RunFor(boss.SkillReadyTime[3] + 2, [&] { return hole->IsLand; }));
  a.world().world().Step(2);
  const float afterLanding = hero.MaxHP - hero.CurHP;
  EXPECT_EQ(afterLanding, boss.Damage) << "the landing hits once";
  ASSERT_EQ(hole->Fields.size(), 1u);
  GameObject* field = hole->Fields[0];
  EXPECT_TRUE(field->activeSelf());
  // The boss rests from here: the field is alone with the hero, who stands in it whatever knocks them back.
  boss.StopAllCoroutines();
  const Vector3 centre = field->transform.position();
  for (float t = 0; t < 5.5f; t += 1.0f / 60) {
    hero.transform->SetPosition(Vector3(centre.x, hero.transform->position().y, centre.z));
    a.world().world().Step();
  }
  const int ticks = static_cast<int>(std::lround((hero.MaxHP - hero.CurHP - afterLanding) / boss.Damage));
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 5);
  a.Seconds(4);
  EXPECT_FALSE(field->activeSelf()) << "burnt out";
  const float burnt = hero.CurHP;
  a.Seconds(2);
  EXPECT_EQ(hero.CurHP, burnt);

  a.OfferOnly(3);
  a.PlaceHero(0, -14);
  ASSERT_TRUE(a.world().RunFor(boss.SkillReadyTime[3] + 2, [&] { return hole->isActiveAndEnabled() && !hole->IsLand; }))
      << "the sinking hole went at the new announcement and fell again";
  ASSERT_TRUE(a.world().RunFor(2, [&] { return hole->IsLand; }));
  EXPECT_EQ(hole->Fields.size(), 1u);
  EXPECT_TRUE(field->activeSelf()) << "the same field laid again";
}
}  // namespace
