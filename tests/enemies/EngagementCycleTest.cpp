#include <glm/geometric.hpp>

#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Image.h"
#include "tests/enemies/EnemyArena.h"

namespace {
constexpr float kFrame = 1.0f / 60;

using EngagementCycle = EnemyArena;

// Rest, wind-up with the gauge, the strike's 0.1 s window, rest again. A wind-up hook that spends time placing
// markings (as a caster does) delays the gauge by that time.
TEST_F(EngagementCycle, RestWindUpStrikeTimings) {
  for (const float placing : {0.0f, 0.3f}) {
    SCOPED_TRACE(testing::Message() << "placing " << placing);
    TestKind* enemy = Build<TestKind>({2, 0, 1});
    enemy->PlacingTime = placing;
    Activate(enemy);
    const float activatedAt = Time::time();

    // Resting: stands still, stops turning from its second frame on.
    w.Step(3);
    EXPECT_TRUE(enemy->IsRotationStop);
    EXPECT_TRUE(enemy->windUps.empty());
    RunUntilWindUp(enemy);
    EXPECT_NEAR(enemy->windUps[0] - activatedAt, 0.5f, 2 * kFrame) << "AttackBetweenTimer";
    EXPECT_TRUE(enemy->IsAttackReady);
    EXPECT_TRUE(enemy->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(enemy->Speed, Vector3(0));
    EXPECT_EQ(Animation(enemy), 0);
    const Vector3 toHero = glm::normalize(player->transform.position() - enemy->transform->position());
    EXPECT_NEAR(glm::dot(enemy->transform->forward(), toHero), 1, 1e-4) << "faces the hero at once";

    // Half-way through the gauge: fill 0.5, alpha 0.2 + 0.8 * 0.5, white.
    w.StepSeconds(placing);
    EXPECT_LT(enemy->CooltimeImage->fillAmount(), 2 * kFrame) << "the gauge waits for the placing";
    w.StepSeconds(0.5f);
    EXPECT_NEAR(enemy->CooltimeImage->fillAmount(), 0.5f, 2 * kFrame);
    const Color tint = enemy->CooltimeImage->color;
    EXPECT_NEAR(tint.a, 0.2f + 0.8f * enemy->CooltimeImage->fillAmount(), 1e-4);
    EXPECT_EQ(Color(tint.r, tint.g, tint.b), Color::White());

    ASSERT_TRUE(w.RunUntil([&] { return !enemy->aims.empty(); }, 120));
    EXPECT_EQ(Animation(enemy), 2);
    EXPECT_TRUE(enemy->strikes.empty()) << "the strike itself waits 0.1 s";
    ASSERT_TRUE(w.RunUntil([&] { return !enemy->strikes.empty(); }, 20));
    ASSERT_EQ(enemy->aims.size(), 1u);
    EXPECT_NEAR(enemy->aims[0] - enemy->windUps[0], placing + 1.0f, 2 * kFrame) << "AttackCoolTime";
    EXPECT_GE(enemy->strikes[0] - enemy->aims[0], 0.1f - 1e-4);
    EXPECT_LE(enemy->strikes[0] - enemy->aims[0], 0.1f + kFrame + 1e-4);
    EXPECT_FLOAT_EQ(enemy->CooltimeImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(enemy->CooltimeImage->color.a, 0.2f);
    EXPECT_FALSE(enemy->IsAttackReady);
    EXPECT_EQ(Animation(enemy), 0);

    // The rest starts over at the strike, so the next wind-up comes AttackBetweenTimer after the window.
    ASSERT_TRUE(w.RunUntil([&] { return enemy->windUps.size() == 2; }, 120));
    EXPECT_NEAR(enemy->windUps[1] - enemy->strikes[0], 0.5f, 3 * kFrame);
    enemy->gameObject->SetActive(false);
  }
}

// Out of range it chases through the agent at MaxSpeed; in range it stops and winds up.
TEST_F(EngagementCycle, ChasesUntilInRangeThenWindsUp) {
  Floor();
  TestKind* enemy = Spawn({12, 0, 0});
  w.StepSeconds(0.6f);
  EXPECT_TRUE(enemy->windUps.empty());
  EXPECT_EQ(Animation(enemy), 1);
  EXPECT_NEAR(enemy->Speed.x, -5, 1e-4) << "MaxSpeed towards the hero";
  auto* agent = enemy->GetComponent<NavMeshAgent>();
  EXPECT_EQ(agent->destination(), player->transform.position());
  EXPECT_NEAR(agent->speed, 5, 1e-4);

  RunUntilWindUp(enemy, 300);
  const float distance = glm::length(enemy->transform->position() - player->transform.position());
  EXPECT_LT(distance, 3);
  EXPECT_GT(distance, 2.5f) << "stopped as it came in range";
  w.Step(10);
  // The agent hears of the stop at the next physics step, so it may walk one frame more.
  EXPECT_NEAR(glm::length(enemy->transform->position() - player->transform.position()), distance, 0.1f);
  EXPECT_FLOAT_EQ(agent->speed, 0);
}

// Once committed, the wind-up goes on even if the hero steps out of range.
TEST_F(EngagementCycle, HeroLeavingRangeDoesNotStopTheWindUp) {
  TestKind* enemy = Spawn({2, 0, 0});
  RunUntilWindUp(enemy);
  player->transform.SetPosition({-20, 0, 0});
  ASSERT_TRUE(w.RunUntil([&] { return !enemy->strikes.empty(); }, 120));
  EXPECT_NEAR(enemy->aims[0] - enemy->windUps[0], 1.0f, 2 * kFrame);
}
}  // namespace
