/*
 * Runs the whole program on the gallery scene, has it save a screenshot, and checks the colours in
 * that picture. The picture says nothing about where an element is, so the same scene is opened
 * again in a TestWorld of equal size, and its rectangles and camera give the points to sample. A
 * machine that cannot create an OpenGL context skips the test.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Window.h"
#include "content/GameScenes.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
// Used for both the program's window and the TestWorld screen; if they differed, the sampled
// points would miss their elements.
constexpr int kWidth = 540, kHeight = 960;

// Whether this machine can give an OpenGL context at all (the offscreen driver needs no X server).
bool CanDraw(std::string& reason) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  bool ok = false;
  {
    // The inner scope destroys the window before SDL_Quit shuts down the video system under it.
    Window probe;
    ok = probe.Open("probe", 64, 64, true, reason);
  }
  SDL_Quit();
  return ok;
}

// Rows run from the top down with three bytes a pixel, as stb_image delivers them.
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // A pixel at a window point (origin bottom-left, as the engine counts).
  Color At(Vector2 p) const {
    // Flips the vertical axis: at height 960, y = 0 reads row 959. Points outside are clamped to
    // the border, which needs a picture of at least one pixel.
    const int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(h - 1 - int(p.y), 0, h - 1);
    const unsigned char* px = &rgb[(std::size_t(y) * w + x) * 3];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
  }
};

// The tolerance of 0.02 is about five steps of a 0 to 255 channel.
void ExpectColor(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

// A point inside an element, as fractions of its rectangle.
Vector2 Inside(GameObject* obj, float fx, float fy) {
  Vector3 c[4];
  obj->GetComponent<RectTransform>()->GetWorldCorners(c);
  // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height, so
  // fractions of 0.5 and 0.5 give the centre.
  return Vector2(c[0]) + (Vector2(c[3]) - Vector2(c[0])) * fx + (Vector2(c[1]) - Vector2(c[0])) * fy;
}
}  // namespace

TEST(GalleryScreenshot, TheGalleryShowsItsShapesAndWidgets) {
  // The final 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string reason;
  if (!CanDraw(reason)) GTEST_SKIP() << "no OpenGL context on this machine (" << reason << "); nothing to look at";

  const std::string file = (std::filesystem::temp_directory_path() / "slashbound-gallery-test.png").string();
  // A picture left by an earlier run must not pass for the new one.
  std::filesystem::remove(file);
  const TempFolder dataDir;
  std::vector<std::string> args = {"slashbound",
                                   "--data-dir",
                                   dataDir.Path().string(),
                                   "--scene",
                                   "gallery",
                                   "--screenshot",
                                   file,
                                   "--frames",
                                   "30",
                                   "--window",
                                   std::to_string(kWidth) + "x" + std::to_string(kHeight)};
  std::vector<char*> argv;
  // These pointers refer into the strings of args, which must not be changed or resized until the
  // run is over.
  for (std::string& a : args) argv.push_back(a.data());
  ASSERT_EQ(RunSlashbound(int(argv.size()), argv.data()), 0);

  Picture pic;
  int channels = 0;
  // The 3 forces RGB output whatever the file holds; channels receives the file's own count and is
  // not used.
  unsigned char* data = stbi_load(file.c_str(), &pic.w, &pic.h, &channels, 3);
  ASSERT_NE(data, nullptr) << file;
  pic.rgb.assign(data, data + std::size_t(pic.w) * pic.h * 3);
  stbi_image_free(data);
  std::filesystem::remove(file);
  ASSERT_EQ(pic.w, kWidth);
  ASSERT_EQ(pic.h, kHeight);

  // The same scene without a window tells where things are.
  TestWorld world;
  world.engine().screen = {kWidth, kHeight};
  RegisterGameScenes(world.engine().scenes);
  world.Open("gallery");

  ExpectColor(pic.At(Inside(world.Find("TitleBar"), 0.03f, 0.5f)), Color(0.12f, 0.14f, 0.24f), "title bar");
  // The two samples at 0.25 and 0.75 need a bar filled beyond a quarter but short of three
  // quarters.
  ExpectColor(pic.At(Inside(world.Find("HorizontalTrack"), 0.25f, 0.5f)), Color(0.95f, 0.75f, 0.12f),
              "filled part of the horizontal bar");
  ExpectColor(pic.At(Inside(world.Find("HorizontalTrack"), 0.75f, 0.5f)), Color(0.22f, 0.22f, 0.3f),
              "empty part of the horizontal bar");
  ExpectColor(pic.At(Inside(world.Find("PressButton"), 0.06f, 0.5f)), Color(0.2f, 0.5f, 0.95f), "button");

  // Samples about 1,100 points over the title and asks for more than 20 nearly white ones, so it
  // proves that letters are drawn but not which.
  int bright = 0;
  for (float fx = 0.05f; fx < 1; fx += 0.01f)
    for (float fy = 0.2f; fy < 0.8f; fy += 0.05f) {
      const Color c = pic.At(Inside(world.Find("TitleText"), fx, fy));
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++bright;
    }
  EXPECT_GT(bright, 20) << "the title's letters are drawn";

  const Vector3 box = Camera::main()->WorldToScreenPoint(world.Find("RedBox")->transform.position());
  const Color red = pic.At(Vector2(box));
  // Lighting changes the exact shade, so the box is judged by a minimum of red and by its ratio to
  // green and blue.
  EXPECT_GT(red.r, 0.45f) << "the red box, lit";
  EXPECT_GT(red.r, 2 * red.g);
  EXPECT_GT(red.r, 2 * red.b);
}
