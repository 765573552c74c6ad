/*
 * Takes a picture of the gallery scene through each OpenGL kind and compares chosen pixels with
 * expected colours. A second, windowless copy of the scene supplies the positions to sample, so
 * the picture's layout and the copy's must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameScenes.h"
#include "host/render/Camera.h"
#include "tests/render/Screenshot.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;
}  // namespace

// Drawn through desktop OpenGL and through OpenGL ES, a phone's kind: the same shaders and calls serve both.
class GalleryScreenshot : public testing::TestWithParam<Window::Api> {};

TEST_P(GalleryScreenshot, TheGalleryShowsItsShapesAndWidgets) {
  std::string reason;
  // A machine without this kind of context skips the case instead of failing it.
  if (!CanDraw(GetParam(), reason)) GTEST_SKIP() << "no such OpenGL context on this machine (" << reason << ")";

  Picture pic;
  const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  ASSERT_TRUE(TakeScreenshot(GetParam(), {"--scene", "gallery", "--frames", "30", "--window", size}, pic));
  ASSERT_EQ(pic.w, kWidth);
  ASSERT_EQ(pic.h, kHeight);

  // The same scene without a window tells where things are.
  TestWorld world;
  // Must equal the picture's size, or the positions worked out here would point at other pixels.
  world.engine().screen = {kWidth, kHeight};
  RegisterGameScenes(world.engine().scenes);
  world.Open("gallery");

  ExpectColor(pic.At(Inside(world.Find("TitleBar"), 0.03f, 0.5f)), Color(0.12f, 0.14f, 0.24f), "title bar");
  // The samples at 0.25 and 0.75 of the track's width fall on either side of the fill's end.
  ExpectColor(pic.At(Inside(world.Find("HorizontalTrack"), 0.25f, 0.5f)), Color(0.95f, 0.75f, 0.12f),
              "filled part of the horizontal bar");
  ExpectColor(pic.At(Inside(world.Find("HorizontalTrack"), 0.75f, 0.5f)), Color(0.22f, 0.22f, 0.3f),
              "empty part of the horizontal bar");
  ExpectColor(pic.At(Inside(world.Find("PressButton"), 0.06f, 0.5f)), Color(0.2f, 0.5f, 0.95f), "button");

  // Letters have no fixed pixel to test, so a grid of over 1,100 points is sampled and more than
  // 20 must be nearly white.
  int bright = 0;
  for (float fx = 0.05f; fx < 1; fx += 0.01f)
    for (float fy = 0.2f; fy < 0.8f; fy += 0.05f) {
      const Color c = pic.At(Inside(world.Find("TitleText"), fx, fy));
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++bright;
    }
  EXPECT_GT(bright, 20) << "the title's letters are drawn";

  const Vector3 box = Camera::main()->WorldToScreenPoint(world.Find("RedBox")->transform.position());
  const Color red = pic.At(Vector2(box));
  EXPECT_GT(red.r, 0.45f) << "the red box, lit";
  // Lighting changes the brightness, so the hue is tested by ratio: a red of 0.5 needs green and
  // blue below 0.25.
  EXPECT_GT(red.r, 2 * red.g);
  EXPECT_GT(red.r, 2 * red.b);
}

// The returned name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Contexts, GalleryScreenshot, testing::Values(Window::Api::DesktopGl, Window::Api::Es),
                         [](const auto& info) { return std::string(ApiName(info.param)); });
