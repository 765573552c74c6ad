#include <gtest/gtest.h>

#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Primitives.h"
#include "host/render/RenderWorld.h"
#include "tests/render/Screenshot.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr int kWidth = 160, kHeight = 64;

struct Case {
  const char* name;
  PrimitiveType shape;
  Vector3 euler;
};
// A quad facing the camera, a sphere (drawn as its cap facing the eye), a quad turned to show its back, and
// a box's face.
const Case kCases[] = {
    {"front", PrimitiveType::Quad, {0, 0, 0}},
    {"sphere", PrimitiveType::Sphere, {0, 0, 0}},
    {"back", PrimitiveType::Quad, {0, 180, 0}},
    {"box", PrimitiveType::Box, {0, 0, 0}},
};
}  // namespace

// Flat shapes are drawn from both sides; the side seen takes the light falling on it, as a closed shape's
// face turned to the light does, and a sphere's middle seen from the light's side.
TEST(MeshLighting, ShapesTakeTheLightOnTheSideTheyShow) {
  OffscreenDrawing drawing(kWidth, kHeight);
  if (!drawing.missing().empty()) GTEST_SKIP() << drawing.missing();
  ASSERT_TRUE(drawing.ready());
  TestWorld world;
  world.engine().screen = {kWidth, kHeight};
  world.RegisterScene("shapes", [] {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->backgroundColor = Color::Black();
    // The light comes from behind the camera, straight onto the shapes' fronts.
    GameObject* sun = GameObject::Create("Light");
    sun->AddComponent<Light>()->intensity = 1;
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    for (int i = 0; i < 4; ++i) {
      GameObject* shape = CreatePrimitive(Mesh::Primitive(kCases[i].shape), kCases[i].name, nullptr,
                                          Color(0.8f, 0.8f, 0.8f), Material::Shader::Standard);
      shape->transform.localPosition = {(float(i) - 1.5f) * 2.2f, 0, 8};
      shape->transform.SetEulerAngles(kCases[i].euler);
      shape->transform.localScale = {1.8f, 1.8f, 1.8f};
    }
  });
  drawing.DrawFrames(world.engine());
  world.Open("shapes");
  const Picture picture = drawing.Read(world.engine());

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Vector3 at = Camera::main()->WorldToScreenPoint(world.Find(c.name)->transform.position());
    // Lit straight on: 0.8 * (0.2 * 0.85 + 1); the ambient alone would give 0.8 * 0.17, the background 0
    // (the sphere's middle faces the eye, a few degrees off the light).
    EXPECT_NEAR(picture.At(Vector2(at)).r, 0.936f, 0.03f);
  }
}
