#include <gtest/gtest.h>

#include "battle/HPMyScript.h"
#include "battle/HitIndicator.h"
#include "host/animation/Animator.h"
#include "host/render/Camera.h"
#include "host/ui/Image.h"
#include "tests/player/HeroWorld.h"

namespace {

// Where the bar belongs in this frame's picture: over the hero's head.
Vector2 OverHead(HeroWorld& world) {
  const Vector3 s =
      world.cameraObj->GetComponent<Camera>()->WorldToScreenPoint(world.hero->transform.position() + Vector3(0, 5, 0));
  return {s.x, s.y};
}

Vector2 Bar(GameObject* bar) { return Vector2(bar->transform.position()); }

// Frame by frame through the opening swing of the camera, its return, and a dash of the hero that the camera
// trails: the bar never leaves the hero's head.
TEST(HeroBar, StaysOverTheHeroThroughCameraMovesAndADash) {
  HeroWorld world;
  GameObject* bar = world.w.Find("HeroBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetComponent<HPMyScript>(), nullptr);
  auto follows = [&](
                     const char* phase, int frames, const std::function<void()>& each = [] {}) {
    for (int i = 0; i < frames; ++i) {
      each();
      world.w.Step();
      const Vector2 want = OverHead(world), got = Bar(bar);
      ASSERT_NEAR(got.x, want.x, 0.01f) << phase << ", frame " << i;
      ASSERT_NEAR(got.y, want.y, 0.01f) << phase << ", frame " << i;
    }
  };
  world.camera->CutScene();
  world.w.SetTimeScale(0);
  follows("opening zoom", 60);
  world.camera->CameraOriView();
  follows("return to the normal view", 130);
  world.w.SetTimeScale(1);
  follows("dash", 20, [&] { world.hero->transform.Translate(Vector3(0.6f, 0, 0.4f)); });
  follows("chase of a wave", 40, [&, wave = world.w.Make("Wave")] {
    wave->transform.Translate(Vector3(0, 0, 1));
    if (!world.camera->ChaseObj) world.camera->ChaseObjCamera(wave, 0.5f);
  });
}

TEST(HeroBar, IsParkedOffScreenUntilItsFirstUpdate) {
  HeroWorld world;
  GameObject* bar = world.w.Find("HeroBar");
  bar->SetActive(false);
  bar->SetActive(true);
  EXPECT_EQ(bar->transform.position(), Vector3(50000, 50000, 50000));
}

}  // namespace

namespace {

// A landed hit shows a red arrow beside the hero pointing at where it came from, gone within a second of real
// time although the hit slows the game down.
TEST(HitIndicator, PointsAtTheAttackerAndFadesOnRealTime) {
  HeroWorld world;
  world.move->_animator->SetEnabled(false);
  world.w.Step();
  HitIndicator* indicator = world.move->hitIndicator;
  ASSERT_NE(indicator, nullptr);
  Image* arrow = indicator->arrow;
  EXPECT_EQ(arrow->color.a, 0) << "nothing shown before a hit";
  const Camera* lens = world.cameraObj->GetComponent<Camera>();
  for (const Vector3 offset : {Vector3(6, 0, 0), Vector3(-4, 0, 5)}) {
    world.move->isInvincible = false;
    GameObject* attacker = world.w.Make("Attacker");
    attacker->transform.SetPosition(world.hero->transform.position() + offset);
    world.move->PlayerGetDamage(1, attacker);
    world.w.Step();
    EXPECT_GT(arrow->color.a, 0.9f);
    const Vector3 hero = lens->WorldToScreenPoint(world.hero->transform.position());
    const Vector3 foe = lens->WorldToScreenPoint(attacker->transform.position());
    const Vector2 towards = glm::normalize(Vector2(foe - hero));
    const Vector2 placed = Vector2(arrow->transform->position() - hero);
    EXPECT_GT(glm::dot(glm::normalize(placed), towards), 0.99f) << "beside the hero on the attacker's side";
    const Vector2 tip = Vector2(arrow->transform->TransformDirection(Vector3(0, 1, 0)));
    EXPECT_GT(glm::dot(glm::normalize(tip), towards), 0.99f) << "and pointing at it";
    world.w.SetTimeScale(0.1f);
    world.w.StepSeconds(HitIndicator::kShown + 0.05f);
    EXPECT_EQ(arrow->color.a, 0);
    world.w.SetTimeScale(1);
  }
}

}  // namespace
