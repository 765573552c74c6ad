#include <glm/geometric.hpp>

#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Collision.h"
#include "tests/enemies/EnemyArena.h"

namespace {
using KnockBack = EnemyArena;

// The slide shrinks by the friction every frame and ends once Speed is down to 0.1; the agent stands meanwhile,
// and neither the wind-up nor the chase takes Speed back while the enemy is stunned.
TEST_F(KnockBack, SlideDecaysByFrictionAndEnds) {
  for (const float startX : {2.0f, 8.0f}) {
    SCOPED_TRACE(startX < 3 ? "winding up" : "chasing");
    TestKind* enemy = Build<TestKind>({startX, 0, 0});
    enemy->Friction = 0.1f;
    enemy->Indurance = 0;
    enemy->CannotMoveTimer = 3;  // the stun outlasts the slide
    Activate(enemy);
    if (startX < 3) {
      RunUntilWindUp(enemy);
    } else {
      ASSERT_TRUE(w.RunUntil([&] { return Animation(enemy) == 1; }, 120));
    }
    enemy->EnemyGetDamage(1);
    w.Step();
    ASSERT_NEAR(glm::length(enemy->Speed), 20, 1e-3) << "2 / Friction";

    int frames = 0;
    while (enemy->IsBack && frames < 200) {
      const float before = glm::length(enemy->Speed);
      w.Step();
      ++frames;
      if (glm::length(enemy->Speed) > 0.1f) {
        EXPECT_NEAR(glm::length(enemy->Speed), before * 0.9f, 1e-4);
        EXPECT_FLOAT_EQ(enemy->GetComponent<NavMeshAgent>()->speed, 0);
      }
    }
    // 20 * 0.9^n <= 0.1 from n = 51 on.
    EXPECT_NEAR(frames, 51, 1);
    EXPECT_LE(glm::length(enemy->Speed), 0.1f);
    EXPECT_GT(enemy->transform->position().x - startX, 2.5f) << "slid away from the hero";
    enemy->gameObject->SetActive(false);
  }
}

// A slide into a wall stops at the contact: Speed is zeroed and the knock-back ends.
TEST_F(KnockBack, WallStopsTheSlide) {
  Wall({4, 0, 0});
  TestKind* enemy = Build<TestKind>({2, 0, 0});
  enemy->Friction = 0.1f;
  enemy->Indurance = 0;
  enemy->CannotMoveTimer = 3;
  Activate(enemy);
  RunUntilWindUp(enemy);
  enemy->EnemyGetDamage(1);
  ASSERT_TRUE(w.RunUntil([&] { return enemy->IsBack; }, 3));
  ASSERT_TRUE(w.RunUntil([&] { return !enemy->IsBack; }, 20)) << "free, it would slide for 51 frames";
  EXPECT_EQ(enemy->Speed, Vector3(0));
  const float stoppedAt = enemy->transform->position().x;
  EXPECT_LT(stoppedAt, 3.5f) << "the wall's face";
  w.Step(30);
  EXPECT_NEAR(enemy->transform->position().x, stoppedAt, 0.05f);
}

// The offered bounces: one Speed component turns to face away, chosen by the wall's turn, then a stun.
TEST_F(KnockBack, WallBouncesReplaceOneComponentByTheWallsTurn) {
  struct Case {
    float wallYaw;
    bool enemyPush;  // the enemy's wall push, or the plain combatant's bounce
    Vector3 before, after;
  };
  // Friction 0.5: the push is 1 + 4, or 10 + 4 for the enemy's.
  const Case cases[] = {
      {0, false, {3, 0, 2}, {3, 0, -5}}, {0, false, {3, 0, -2}, {3, 0, 5}},  {90, false, {3, 0, 2}, {-5, 0, 2}},
      {0, true, {3, 0, 2}, {3, 0, -14}}, {90, true, {-3, 0, 2}, {14, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.wallYaw << (c.enemyPush ? " enemy" : " combatant"));
    GameObject* wall = Wall({10, 0, 10});
    wall->transform.SetEulerAngles({0, c.wallYaw, 0});
    TestKind* enemy = Spawn({-10, 0, -10});
    w.Step();  // past the activation's restart, which stops every routine of the enemy
    enemy->Speed = c.before;
    Collision contact;
    contact.gameObject = wall;
    if (c.enemyPush)
      enemy->StartCoroutine(enemy->WallPush(contact));
    else
      enemy->StartCoroutine(enemy->WallCor(wall));
    EXPECT_EQ(enemy->Speed, c.after);
    EXPECT_TRUE(enemy->IsGetHit);
    w.StepSeconds(enemy->CannotMoveTimer + 0.05f);
    EXPECT_FALSE(enemy->IsGetHit);
    enemy->gameObject->SetActive(false);
    wall->SetActive(false);
  }
}
}  // namespace
