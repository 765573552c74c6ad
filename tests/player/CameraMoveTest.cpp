/*
 * Checks how the camera follows the hero at a fixed offset, shakes, leans towards a chased object
 * and plays its opening zoom. The fixture stops the hero's own movement and releases the lock that
 * the camera starts with; a test then calls a camera method, steps the world and measures how far
 * the camera is from its resting place. The lock suspends both following and shaking, and the
 * camera also sets it itself while it glides back from a chase.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/render/Camera.h"
#include "host/time/Time.h"
#include "tests/player/HeroWorld.h"

namespace {

bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return glm::length(a - b) < eps; }

class CameraFollow : public ::testing::Test {
 protected:
  CameraFollow() {
    // Only the camera is under test: the hero stands still where the test puts it.
    world.move->SetEnabled(false);
    camera.IsCameraLock = false;
  }
  // The resting place is the hero's position plus vec3temp, the offset the camera had from the
  // hero when it was created.
  Vector3 Rest() const { return world.hero->transform.position() + camera.vec3temp; }
  Vector3 Offset() const { return world.cameraObj->transform.position() - Rest(); }

  HeroWorld world;
  CameraMove& camera = *world.camera;
};

TEST_F(CameraFollow, ShakeFadesLinearlyAndOnlyPushesTowardsPlusX) {
  world.w.Step();
  camera.CameraShake(0.2f, 0.4f, 60);
  world.w.StepSeconds(0.1f);
  // Half of the 0.2 s has passed, so the power has fallen from 0.4 to 0.2.
  EXPECT_NEAR(camera.shakePower, 0.2f, 1e-4f);
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const Vector3 offset = Offset();
    EXPECT_GE(offset.x, 0.0f) << "frame " << frame;
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_EQ(offset.z, 0.0f);
    widest = std::max(widest, offset.x);
    world.w.Step();
  }
  EXPECT_GT(widest, 0.0f);
  // The loop starts with a power of 0.2 that only falls, so no push may be wider than that.
  EXPECT_LE(widest, 0.2f);
  EXPECT_TRUE(Near(Offset(), Vector3(0)));
}

TEST_F(CameraFollow, NewShakeRestartsThePhaseAndReplacesTheAmplitude) {
  camera.CameraShake(0.5f, 1, 60);
  world.w.Step(5);
  camera.CameraShake(0.3f, 0.25f, 30);
  EXPECT_EQ(camera.timer_temp, 0.0f);
  world.w.Step();
  EXPECT_EQ(Offset().x, 0.0f) << "a fresh phase starts at sin(0)";
  // One frame takes its share of 0.25 spread evenly over 0.3 s; nothing of the first shake's power
  // of 1 may be left.
  EXPECT_NEAR(camera.shakePower, 0.25f - 0.25f / 0.3f * Time::deltaTime(), 1e-5f);
  EXPECT_EQ(camera.vibrate, 30);
}

TEST_F(CameraFollow, ChaseSitsHalfwayThenGlidesBackInAFifthOfASecond) {
  GameObject* wave = world.w.Make("Wave");
  wave->transform.SetPosition({10, 1, 6});
  camera.ChaseObjCamera(wave, 1.3f);
  world.w.Step();
  const Vector3 hero = world.hero->transform.position();
  EXPECT_TRUE(
      Near(world.cameraObj->transform.position(), (hero + wave->transform.position()) * 0.5f + camera.vec3temp));
  world.w.StepSeconds(1.3f);
  // When the chase time is up the camera drops the object and locks itself for the way back.
  EXPECT_TRUE(camera.IsCameraLock);
  EXPECT_EQ(camera.ChaseObj, nullptr);
  world.w.StepSeconds(0.1f);
  const float along = glm::length(world.cameraObj->transform.position() - Rest());
  EXPECT_GT(along, 0.01f);
  // The glide starts at half the distance between hero and wave, so a value between zero and that
  // shows it under way.
  EXPECT_LT(along, glm::length(wave->transform.position() - hero) * 0.5f);
  // Together with the 0.1 s before, this passes the end of the 0.2 s glide.
  world.w.StepSeconds(0.12f);
  EXPECT_TRUE(Near(Offset(), Vector3(0)));
  EXPECT_FALSE(camera.IsCameraLock);
}

TEST_F(CameraFollow, LockedCameraIgnoresTheHeroAndHoldsItsShake) {
  camera.IsCameraLock = true;
  const Vector3 placed = world.cameraObj->transform.position();
  camera.CameraShake(0.2f, 0.4f, 60);
  world.hero->transform.SetPosition({6, 1, -4});
  world.w.Step(10);
  EXPECT_EQ(world.cameraObj->transform.position(), placed);
  EXPECT_EQ(camera.shakeTimer, 0.2f) << "a shake waits for following to resume";
  camera.IsCameraLock = false;
  world.w.Step();
  EXPECT_LT(camera.shakeTimer, 0.2f);
}

TEST(CameraScript, OpeningZoomAndReturnRunOnRealTimeThroughTheFrozenCountIn) {
  // The world is built here without the fixture, whose constructor would already have released the
  // lock.
  HeroWorld world;
  CameraMove& camera = *world.camera;
  Camera* lens = world.cameraObj->GetComponent<Camera>();
  EXPECT_TRUE(camera.IsCameraLock) << "locked from creation";
  EXPECT_TRUE(Near(camera.vec3temp, world.cameraObj->transform.position() - world.hero->transform.position()));
  camera.CutScene();
  EXPECT_EQ(lens->fieldOfView, 30.0f);
  EXPECT_TRUE(Near(camera.cameraRotObj->transform.eulerAngles(), {0, 180, 0}, 1e-3f));
  // Game time stands still from here on, so the changes of view that follow can come only from
  // real time.
  world.w.SetTimeScale(0);
  world.w.StepSeconds(2.05f);
  EXPECT_NEAR(lens->fieldOfView, 15, 1e-3f);
  camera.CameraOriView();
  world.w.StepSeconds(1);
  // Midway through the return the lock still holds; it opens once the view is back at 30 degrees
  // and the rotation at zero.
  EXPECT_TRUE(camera.IsCameraLock);
  world.w.StepSeconds(1.05f);
  EXPECT_NEAR(lens->fieldOfView, 30, 1e-3f);
  EXPECT_TRUE(Near(camera.cameraRotObj->transform.eulerAngles(), {0, 0, 0}, 1e-3f));
  EXPECT_FALSE(camera.IsCameraLock);
}

}  // namespace
