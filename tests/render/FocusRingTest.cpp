#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/OffscreenTarget.h"
#include "app/Window.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiSystem.h"
#include "render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {
// Half the reference screen: a UI unit is half a pixel.
constexpr int kWidth = 540, kHeight = 960;
constexpr Color kFace{0.1f, 0.2f, 0.6f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};

Color At(const std::vector<std::uint8_t>& rgb, int x, int y) {
  const std::uint8_t* px = &rgb[(std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 3];
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
}

void ExpectColor(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 0.03f) << what;
  EXPECT_NEAR(actual.g, expected.g, 0.03f) << what;
  EXPECT_NEAR(actual.b, expected.b, 0.03f) << what;
}
}  // namespace

// The ring shows round the focused button only, just outside its edge; a button as big as the window gets none.
TEST(FocusRing, TheFocusedButtonIsRingedInGoldJustOutsideItsEdge) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video here (" << SDL_GetError() << ")";
  std::string error;
  {
    Window window;
    Renderer renderer;
    OffscreenTarget target;
    if (!window.Open("focus", kWidth, kHeight, true, error)) {
      SDL_Quit();
      GTEST_SKIP() << "no OpenGL context on this machine (" << error << ")";
    }
    ASSERT_TRUE(renderer.Init() && target.Create(kWidth, kHeight));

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
    world.engine().render = [&] { renderer.Render(world.engine(), kWidth, kHeight); };
    world.Open("panel");
    auto picture = [&] {
      target.BindForReading();
      return Renderer::ReadPixels(kWidth, kHeight);
    };

    const auto before = picture();
    ExpectColor(At(before, 215, 480), Color::Black(), "no ring before the keys are used");
    world.engine().controls.SetRaw({{0, 1}, false, false, false});
    world.Step();
    ASSERT_EQ(world.engine().ui->focused(), small);
    const auto ringed = picture();
    ExpectColor(At(ringed, 215, 480), kGold, "left of the button");
    ExpectColor(At(ringed, 270, 510), kGold, "above it");
    ExpectColor(At(ringed, 270, 480), kFace, "the face stays as it is");
    ExpectColor(At(ringed, 205, 480), Color::Black(), "the ring keeps close to the edge");

    small->gameObject->SetActive(false);
    whole->gameObject->SetActive(true);
    world.Step();
    ASSERT_EQ(world.engine().ui->focused(), whole);
    const auto full = picture();
    ExpectColor(At(full, 12, 480), kFace, "no ring round the whole window");
    ExpectColor(At(full, 270, 930), kFace, "nor near its top");
  }
  SDL_Quit();
}
