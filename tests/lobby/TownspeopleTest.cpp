/*
 * Checks the street extras: those told to stand, sit or lean hold a pose in place, while the
 * others walk a looped route. Each test builds an extra in an empty scene, steps time and reads
 * its position and its "animation" number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "lobby/LobbyAIMove.h"
#include "tests/support/TestWorld.h"

namespace {
struct Extra {
  LobbyAIMove* move;
  Animator* animator;
};

Extra MakeExtra(std::vector<Vector3> route, bool stand, bool sit, bool lean, float speed = 2) {
  GameObject* obj = GameObject::Create("Extra");
  // Away from every route used here, so a stayer still at (9, 0, 9) shows that it was never moved
  // to its first waypoint.
  obj->transform.localPosition = {9, 0, 9};
  auto* animator = obj->AddComponent<Animator>();
  auto* move = obj->AddComponent<LobbyAIMove>();
  move->Waypoints = std::move(route);
  move->Speed = speed;
  move->IsStand = stand;
  move->IsSit = sit;
  move->IsLean = lean;
  return {move, animator};
}

struct PoseCase {
  bool stand, sit, lean;
  int animation;
};

TEST(Townspeople, StayersTakeTheirPoseWithStandingFirstAndNeverMove) {
  // The last two rows set two flags at once: standing wins over sitting, and sitting over leaning.
  const PoseCase cases[] = {
      {true, false, false, 8}, {false, true, false, 9}, {false, false, true, 10},
      {true, true, false, 8},  {false, true, true, 9},
  };
  for (const PoseCase& c : cases) {
    TestWorld world;
    world.RegisterScene("Street", [] {});
    world.Open("Street");
    const Extra e = MakeExtra({{0, 0, 0}, {5, 0, 0}}, c.stand, c.sit, c.lean);
    world.StepSeconds(1);
    EXPECT_EQ(e.animator->GetInteger("animation"), c.animation) << c.stand << c.sit << c.lean;
    EXPECT_EQ(e.move->transform->position(), Vector3(9, 0, 9));
  }
}

TEST(Townspeople, AWalkerFollowsItsRouteFacingAheadAndStartsOverAtTheEnd) {
  TestWorld world;
  world.RegisterScene("Street", [] {});
  world.Open("Street");
  // Two units a second along +x, then +z.
  const Extra e = MakeExtra({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false, false, false);
  world.Step();
  EXPECT_EQ(e.animator->GetInteger("animation"), 7);
  world.StepSeconds(1);
  EXPECT_NEAR(e.move->transform->position().x, 2, 0.1f);
  // Facing the way it walks: its local +z points along +x.
  EXPECT_NEAR(glm::dot(e.move->transform->forward(), Vector3(1, 0, 0)), 1, 1e-3f);
  // About 2.5 s in: the corner was reached at 2 s, so the walker is some one unit up the second
  // leg.
  world.StepSeconds(1.5f);
  EXPECT_NEAR(glm::dot(e.move->transform->forward(), Vector3(0, 0, 1)), 1, 1e-3f);
  EXPECT_GT(e.move->transform->position().z, 0.5f);
  // Past the last point (at 4 s) it is back at the first and walks the first leg again.
  world.StepSeconds(2);
  const Vector3 at = e.move->transform->position();
  // At about 4.5 s the 8-unit route has been over for half a second. An exact zero shows that it
  // jumped back to the start instead of walking there, and x is about 1.
  EXPECT_EQ(at.z, 0.0f);
  EXPECT_LT(at.x, 1.5f);
  EXPECT_NEAR(glm::dot(e.move->transform->forward(), Vector3(1, 0, 0)), 1, 1e-3f);
}

TEST(Townspeople, AWalkerWithOnePointStaysOnIt) {
  TestWorld world;
  world.RegisterScene("Street", [] {});
  world.Open("Street");
  const Extra e = MakeExtra({{3, 0, -2}}, false, false, false);
  // The only leg has no length, so the position is compared exactly on every frame; a NaN from
  // dividing by that length would fail here.
  for (int i = 0; i < 30; ++i) {
    world.Step();
    EXPECT_EQ(e.move->transform->position(), Vector3(3, 0, -2));
  }
}
}  // namespace
