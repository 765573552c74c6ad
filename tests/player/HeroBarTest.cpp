#include <gtest/gtest.h>

#include "battle/HPMyScript.h"
#include "host/render/Camera.h"
#include "tests/player/HeroWorld.h"

namespace {

// Where the bar belongs in this frame's picture: over the hero's head.
Vector2 OverHead(HeroWorld& world) {
  const Vector3 s = world.cameraObj->GetComponent<Camera>()->WorldToScreenPoint(world.hero->transform.position() +
                                                                               Vector3(0, 5, 0));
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
  auto follows = [&](const char* phase, int frames, const std::function<void()>& each = [] {}) {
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
