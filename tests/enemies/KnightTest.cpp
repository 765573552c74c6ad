#include <glm/geometric.hpp>
#include <vector>

#include "enemies/KnightMove.h"
#include "enemies/markings/StraightAttack.h"
#include "tests/enemies/KindArena.h"

namespace {
constexpr float kFrame = 1.0f / 60;

using Knight = KindArena;

bool Released(const GameObject* piece) { return piece->activeSelf() && !piece->transform.parent(); }

// When each piece left for the world, in array order; -1 for a piece not released yet.
struct Releases {
  std::vector<float> at;
  void Watch(const KnightMove* knight) {
    at.resize(knight->AttackObjects.size(), -1);
    for (std::size_t j = 0; j < at.size(); ++j)
      if (at[j] < 0 && Released(knight->AttackObjects[j])) at[j] = Time::time();
  }
  bool All() const {
    for (float t : at)
      if (t < 0) return false;
    return !at.empty();
  }
};

// The line releases its pieces one by one, 0.2 s apart and in order, and each hits with the knight's damage
// as the spawner staged it, the damage its marking would use: a hero in the line's path is hurt by the
// piece that reaches it.
TEST_F(Knight, LineReleasesPiecesApartWithTheStagedDamage) {
  constexpr float kStaged = 37;
  KnightMove* knight = Clone<KnightMove>(GameManager::KnightStraight, {0, 1, -5.5f}, kStaged);
  ASSERT_GE(knight->AttackObjects.size(), 3u);
  Releases releases;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        releases.Watch(knight);
        return releases.All();
      },
      600));
  for (GameObject* piece : knight->AttackObjects)
    EXPECT_FLOAT_EQ(piece->GetComponent<StraightAttack>()->Damage, kStaged);
  for (std::size_t j = 1; j < releases.at.size(); ++j)
    EXPECT_NEAR(releases.at[j] - releases.at[j - 1], KnightMove::PieceInterval, kFrame + 1e-4) << "piece " << j;
  w.Step(2);
  EXPECT_FLOAT_EQ(Taken(), kStaged);
}

// The cross releases four pieces at once, one each way, three times, 0.2 s apart.
TEST_F(Knight, CrossReleasesFourAtOnceThreeTimes) {
  KnightMove* knight = Clone<KnightMove>(GameManager::KnightStraightCross, {0, 1, -3});
  ASSERT_EQ(knight->AttackObjects.size(), 12u);
  Releases releases;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        releases.Watch(knight);
        return releases.All();
      },
      600));
  for (int wave = 0; wave < 3; ++wave) {
    for (int d = 1; d < 4; ++d) EXPECT_FLOAT_EQ(releases.at[wave * 4 + d], releases.at[wave * 4]);
    if (wave > 0) {
      EXPECT_NEAR(releases.at[wave * 4] - releases.at[(wave - 1) * 4], KnightMove::PieceInterval, kFrame + 1e-4);
    }
  }
  // Each wave went out one way each: the four pieces of a wave are a quarter turn apart around the knight.
  const Vector3 from = knight->transform->position();
  for (int d = 1; d < 4; ++d) {
    const Vector3 a = knight->AttackObjects[0]->transform.position() - from;
    const Vector3 b = knight->AttackObjects[d]->transform.position() - from;
    EXPECT_NEAR(glm::dot(glm::normalize(a), glm::normalize(b)), d == 2 ? -1.0f : 0.0f, 1e-3) << "direction " << d;
  }
}

// A staggering hit while the markings fill takes them all away (the cross's own at once, the main one a frame
// later), so nothing is released, and the knight winds up afresh after the stun.
TEST_F(Knight, StaggerDuringWindUpHidesTheMarkings) {
  KnightMove* knight = Clone<KnightMove>(GameManager::KnightStraightCross, {0, 1, -3});
  ASSERT_TRUE(w.RunUntil([&] { return knight->IsAttackReady; }, 120));
  w.Step(10);
  ASSERT_TRUE(knight->RangeEffect->activeSelf());
  for (GameObject* line : knight->RangeObjects) ASSERT_TRUE(line->activeSelf());

  knight->Indurance = 0;
  knight->EnemyGetDamage(1);
  for (GameObject* line : knight->RangeObjects) EXPECT_FALSE(line->activeSelf());
  w.Step();
  EXPECT_FALSE(knight->RangeEffect->activeSelf());
  w.Step();
  ASSERT_TRUE(knight->IsGetHit);
  knight->Indurance = 100;
  ASSERT_TRUE(w.RunUntil([&] { return knight->IsAttackReady && knight->RangeEffect->activeSelf(); }, 240));
  for (GameObject* piece : knight->AttackObjects) EXPECT_FALSE(piece->activeSelf()) << "nothing was released";
  EXPECT_FLOAT_EQ(Taken(), 0);
}
}  // namespace
