/*
 * Checks how a camera maps points between world, screen and viewport, and which camera counts as
 * the main one. The fixture builds one camera from a View, and its tests compare the mapped points
 * with computed positions or with the way back. The remaining tests build their own worlds: one
 * changes a view that has already mapped points and compares it with a camera that had mapped
 * none, the other varies tag and activity.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "host/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct View {
  int w, h;
  Vector3 position, euler;
  float fov;
  // GoogleTest finds this by argument-dependent lookup and prints a failing parameter through it
  // instead of as raw bytes.
  friend void PrintTo(const View& v, std::ostream* os) {
    *os << v.w << "x" << v.h << ", fov " << v.fov << ", at (" << v.position.x << ", " << v.position.y << ", "
        << v.position.z << ") turned (" << v.euler.x << ", " << v.euler.y << ", " << v.euler.z << ")";
  }
};

class CameraTest : public ::testing::TestWithParam<View> {
 protected:
  void SetUp() override {
    const View& v = GetParam();
    world.engine().screen = {v.w, v.h};
    GameObject* obj = world.Make("Camera");
    obj->transform.localPosition = v.position;
    obj->transform.SetEulerAngles(v.euler);
    camera = obj->AddComponent<Camera>();
    camera->fieldOfView = v.fov;
  }
  TestWorld world;
  Camera* camera = nullptr;
};
}  // namespace

TEST_P(CameraTest, APointStraightAheadLandsAtTheScreenCentre) {
  const View& v = GetParam();
  const Vector3 ahead = camera->transform->position() + camera->transform->forward() * 12.0f;
  // The third value is the depth in world units, not a pixel coordinate. A 540 x 960 view
  // therefore expects (270, 480, 12).
  ExpectNear(camera->WorldToScreenPoint(ahead), {v.w * 0.5f, v.h * 0.5f, 12}, 1e-3f, "ahead");
  // Right of and above the view line land right of and above the centre: y runs up from the bottom.
  const Vector3 s = camera->WorldToScreenPoint(ahead + camera->transform->right() + camera->transform->up());
  EXPECT_GT(s.x, v.w * 0.5f);
  EXPECT_GT(s.y, v.h * 0.5f);
  // A point on the upper edge of the field of view lands on the top row.
  const float half = std::tan(v.fov * 0.5f * Math::Deg2Rad) * 12.0f;
  // The field of view is the vertical angle: at 60 degrees, half is tan(30) * 12, about 6.93
  // units, which must land on y 1080 whatever the width.
  EXPECT_NEAR(camera->WorldToScreenPoint(ahead + camera->transform->up() * half).y, float(v.h), 0.05f);
}

TEST_P(CameraTest, ConversionsRoundTrip) {
  const View& v = GetParam();
  // Both extreme corners and an inner point are tried at depths 1, 25 and 400. The tolerances grow
  // with depth, so the pixel error allowed is 0.002 at depth 1 and 0.8 at depth 400.
  for (const Vector3 screen : {Vector3(0, 0, 1), Vector3(v.w * 0.3f, v.h * 0.8f, 25), Vector3(v.w, v.h, 400)}) {
    const std::string at = std::to_string(screen.x) + "," + std::to_string(screen.y);
    const Vector3 world = camera->ScreenToWorldPoint(screen);
    ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f * screen.z, "screen " + at);
    // Depth is measured along the view direction, so a corner point is farther from the camera in
    // a straight line than screen.z.
    EXPECT_NEAR(glm::dot(world - camera->transform->position(), camera->transform->forward()), screen.z,
                1e-3f * screen.z);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 2e-3f * screen.z, "viewport " + at);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f * screen.z, "world " + at);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, CameraTest,
                         ::testing::Values(View{540, 960, {0, 40, -30}, {45, 0, 0}, 30},
                                           View{1920, 1080, {5, -2, 7}, {-20, 135, 10}, 60}));

TEST(CameraView, MappedPointsFollowEveryChangeToTheViewAfterAnEarlierMapping) {
  struct Case {
    const char* what;
    std::function<void(Engine&, Camera&, Transform& rig)> change;
  };
  const Case cases[] = {
      {"the camera moves", [](Engine&, Camera& c, Transform&) { c.transform->localPosition += Vector3(1, 2, -3); }},
      {"the camera turns",
       [](Engine&, Camera& c, Transform&) {
         c.transform->Rotate({0, 15, 5});
       }},
      {"its rig moves", [](Engine&, Camera&, Transform& rig) { rig.localPosition.x += 4; }},
      {"the field of view widens", [](Engine&, Camera& c, Transform&) { c.fieldOfView = 75; }},
      {"the window is resized",
       [](Engine& e, Camera&, Transform&) {
         e.screen = {1280, 720};
       }},
  };
  const Vector3 points[] = {{0, 0, 0}, {3, -1, 8}, {-6, 2, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld world;
    world.engine().screen = {540, 960};
    auto make = [&] {
      GameObject* rig = world.Make("Rig");
      // The camera needs a parent, because the calls below dereference it to pass the rig to each
      // change.
      GameObject* obj = world.Make("Camera", &rig->transform);
      obj->transform.localPosition = {0, 20, -15};
      obj->transform.SetEulerAngles({45, 0, 0});
      Camera* camera = obj->AddComponent<Camera>();
      camera->fieldOfView = 40;
      return camera;
    };
    Camera* used = make();
    // The results are dropped on purpose. Mapping before the change is what sets this camera apart
    // from the fresh one, so anything kept from the old view would show as a difference.
    for (const Vector3& p : points) used->WorldToScreenPoint(p);
    c.change(world.engine(), *used, *used->transform->parent());
    Camera* fresh = make();
    // Relative changes act on this camera's own rig and pose, so both cameras end with equal
    // views. The screen is shared and simply gets the same size again.
    c.change(world.engine(), *fresh, *fresh->transform->parent());
    for (const Vector3& p : points)
      ExpectNear(used->WorldToScreenPoint(p), fresh->WorldToScreenPoint(p), 1e-4f, "point");
  }
}

TEST(CameraMain, TheTaggedCameraIsMainElseTheFirst) {
  TestWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = world.Make("A")->AddComponent<Camera>();
  GameObject* tagged = world.Make("B");
  tagged->tag = "MainCamera";
  Camera* second = tagged->AddComponent<Camera>();
  // The tag outweighs creation order, but only while its object is active; after the deactivation
  // below, the untagged camera takes over.
  EXPECT_EQ(Camera::main(), second);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
}
