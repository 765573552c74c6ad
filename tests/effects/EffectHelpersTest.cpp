#include <gtest/gtest.h>

#include "effects/DeactiveSoon.h"
#include "effects/ParticleAnimator.h"
#include "effects/TrailDeactive.h"
#include "effects/TrailMove.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {
class EffectHelpers : public testing::Test {
 protected:
  TestWorld world;
};

// Off after its time on game time; switched off and on again, it counts from the new start.
TEST_F(EffectHelpers, DeactiveSoonEndsTimerSecondsAfterEachActivation) {
  GameObject* effect = world.Make("Effect");
  effect->SetActive(false);
  effect->AddComponent<DeactiveSoon>()->Timer = 0.5f;
  effect->SetActive(true);
  world.StepSeconds(0.3f);
  effect->SetActive(false);
  effect->SetActive(true);
  world.StepSeconds(0.3f);
  EXPECT_TRUE(effect->activeSelf()) << "the first wait was cancelled";
  world.SetTimeScale(0);
  world.StepSeconds(1);
  EXPECT_TRUE(effect->activeSelf()) << "a frozen game holds the effect";
  world.SetTimeScale(1);
  world.StepSeconds(0.25f);
  EXPECT_FALSE(effect->activeSelf());
}

// A trail left by a knocked-back enemy: free in the world, on the enemy's position at every physics step
// (not its turn), and back under it at the end.
TEST_F(EffectHelpers, TrailDeactiveFollowsItsOwnerThenGoesHome) {
  GameObject* enemy = world.Make("Enemy");
  GameObject* trail = world.Make("Trail", &enemy->transform);
  trail->SetActive(false);
  auto* helper = trail->AddComponent<TrailDeactive>();
  helper->Parent = enemy;
  helper->timer = 0.5f;
  trail->SetActive(true);
  EXPECT_EQ(trail->transform.parent(), nullptr);
  for (int step = 0; step < 20; ++step) {
    enemy->transform.SetPosition(enemy->transform.position() + Vector3(0.1f, 0, 0));
    enemy->transform.Rotate(Vector3(0, 10, 0));
    world.Step();
    if (!trail->activeSelf()) break;
    EXPECT_NEAR(trail->transform.position().x, enemy->transform.position().x, 0.11f);
  }
  world.StepSeconds(0.4f);
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_EQ(trail->transform.parent(), &enemy->transform);
}

TEST_F(EffectHelpers, TrailMoveStaysOnThePlayerFromTheFirstFrame) {
  GameObject* player = world.Make("Player");
  player->transform.SetPosition(Vector3(3, 0, -2));
  GameObject* glow = world.Make("Glow");
  glow->AddComponent<TrailMove>()->Player = player;
  world.Step();
  EXPECT_EQ(glow->transform.position(), Vector3(3, 0, -2));
  player->transform.SetPosition(Vector3(-1, 0, 4));
  world.Step();
  EXPECT_EQ(glow->transform.position(), Vector3(-1, 0, 4));
}

// Under a time scale of 0 an animated effect still plays; a plain one holds still.
TEST_F(EffectHelpers, ParticleAnimatorPlaysWhileTheGameIsFrozen) {
  auto make = [&](bool animated) {
    GameObject* obj = world.Make(animated ? "Animated" : "Plain");
    obj->SetActive(false);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->rateOverTime = 50;
    if (animated) obj->AddComponent<ParticleAnimator>();
    return ps;
  };
  ParticleSystem* animated = make(true);
  ParticleSystem* plain = make(false);
  world.SetTimeScale(0);
  animated->gameObject->SetActive(true);
  plain->gameObject->SetActive(true);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(animated->time(), 0.5f, 0.05f);
  EXPECT_GT(animated->particleCount(), 0);
  EXPECT_EQ(plain->particleCount(), 0);
}
}  // namespace
