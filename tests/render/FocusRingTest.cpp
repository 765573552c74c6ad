#include <gtest/gtest.h>

#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiSystem.h"
#include "tests/render/Screenshot.h"
#include "tests/support/TestWorld.h"

namespace {
// Half the reference screen: a UI unit is half a pixel.
constexpr int kWidth = 540, kHeight = 960;
constexpr Color kFace{0.1f, 0.2f, 0.6f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};
}  // namespace

// The ring shows round the focused button only, just outside its edge; a button as big as the window gets none.
TEST(FocusRing, TheFocusedButtonIsRingedInGoldJustOutsideItsEdge) {
  OffscreenDrawing drawing(kWidth, kHeight);
  if (!drawing.missing().empty()) GTEST_SKIP() << drawing.missing();
  ASSERT_TRUE(drawing.ready());
  TestWorld world;
  world.engine().screen = {kWidth, kHeight};
  Button* small = nullptr;
  Button* whole = nullptr;
  world.RegisterScene("panel", [&] {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    Transform* root = &Ui::CreateCanvas("Canvas")->gameObject->transform;
    // 100 x 50 pixels round the window's centre: x 220 to 320, y 455 to 505; the ring's outer edge 7 pixels out.
    small = Ui::CreateButton(root, "Small", "", Sprite{SpriteShape::Square}, kFace, {200, 100});
    whole = Ui::CreateButton(root, "Whole", "", Sprite{SpriteShape::Square}, kFace, {1080, 1920});
    whole->gameObject->SetActive(false);
  });
  drawing.DrawFrames(world.engine());
  world.Open("panel");
  auto picture = [&] { return drawing.Read(world.engine()); };

  const auto before = picture();
  ExpectColor(before.At({215, 480}), Color::Black(), "no ring before the keys are used", 0.03f);
  world.engine().controls.SetRaw({{0, 1}, false, false, false});
  world.Step();
  ASSERT_EQ(world.engine().ui->focused(), small);
  const auto ringed = picture();
  ExpectColor(ringed.At({215, 480}), kGold, "left of the button", 0.03f);
  ExpectColor(ringed.At({270, 510}), kGold, "above it", 0.03f);
  ExpectColor(ringed.At({270, 480}), kFace, "the face stays as it is", 0.03f);
  ExpectColor(ringed.At({205, 480}), Color::Black(), "the ring keeps close to the edge", 0.03f);

  small->gameObject->SetActive(false);
  whole->gameObject->SetActive(true);
  world.Step();
  ASSERT_EQ(world.engine().ui->focused(), whole);
  const auto full = picture();
  ExpectColor(full.At({12, 480}), kFace, "no ring round the whole window", 0.03f);
  ExpectColor(full.At({270, 930}), kFace, "nor near its top", 0.03f);
}
