/*
 * Gives tests pixels to check in two ways. TakeScreenshot runs the whole program and loads the PNG
 * it leaves, while OffscreenDrawing holds a window, renderer and target for an engine the test
 * steps itself. For the second, a test checks missing() and ready(), calls DrawFrames, steps the
 * engine so that a frame is drawn, and then calls Read.
 */
#include "tests/render/Screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "tests/support/TempFolder.h"

// Rows are stored top first, so y is flipped: in a picture 960 high, y = 6 reads row 953. Points
// outside are clamped to the nearest edge pixel.
Color Picture::At(Vector2 p) const {
  const int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(h - 1 - int(p.y), 0, h - 1);
  const unsigned char* px = &rgb[(std::size_t(y) * w + x) * 3];
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
}

bool CanDraw(Window::Api api, std::string& reason) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  // The inner scope destroys the probe window before SDL_Quit.
  bool ok = false;
  {
    Window probe(api);
    ok = probe.Open("probe", 64, 64, true, reason);
  }
  SDL_Quit();
  return ok;
}

bool TakeScreenshot(Window::Api api, const std::vector<std::string>& args, Picture& picture) {
  const TempFolder folder;
  const std::string file = (folder.Path() / "screenshot.png").string();
  std::vector<std::string> all = {"slashbound", "--data-dir", (folder.Path() / "data").string(), "--screenshot", file};
  if (api == Window::Api::Es) all.push_back("--gles");
  all.insert(all.end(), args.begin(), args.end());
  // The pointers lead into the strings of all, so every argument must be in place before they are
  // taken.
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  const int status = RunSlashbound(int(argv.size()), argv.data());
  EXPECT_EQ(status, 0);
  if (status != 0) return false;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &picture.w, &picture.h, &channels, 3);
  EXPECT_NE(data, nullptr) << file;
  if (!data) return false;
  picture.rgb.assign(data, data + std::size_t(picture.w) * picture.h * 3);
  stbi_image_free(data);
  return true;
}

// fx runs from corner 0 to corner 3 and fy from corner 0 to corner 1: with those x at 100 and 300,
// fx = 0.05 gives 110.
Vector2 Inside(GameObject* element, float fx, float fy) {
  Vector3 c[4];
  element->GetComponent<RectTransform>()->GetWorldCorners(c);
  return Vector2(c[0]) + (Vector2(c[3]) - Vector2(c[0])) * fx + (Vector2(c[1]) - Vector2(c[0])) * fy;
}

void ExpectColor(Color actual, Color expected, const char* what, float within) {
  EXPECT_NEAR(actual.r, expected.r, within) << what;
  EXPECT_NEAR(actual.g, expected.g, within) << what;
  EXPECT_NEAR(actual.b, expected.b, within) << what;
}

namespace {
bool StartVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}
}  // namespace

OffscreenDrawing::Video::~Video() {
  if (ok) SDL_Quit();
}

OffscreenDrawing::OffscreenDrawing(int width, int height, Window::Api api)
    : width_(width), height_(height), video_{StartVideo()}, window_(api) {
  // SDL or a context that fails to start fills missing_, which a test can skip on; a later failure
  // leaves missing_ empty and fails the test.
  if (!video_.ok) {
    missing_ = std::string("no offscreen video here (") + SDL_GetError() + ")";
    return;
  }
  std::string error;
  if (!window_.Open("test drawing", width, height, true, error)) {
    missing_ = "no OpenGL context on this machine (" + error + ")";
    return;
  }
  ready_ = renderer_.Init() && target_.Create(width, height);
  EXPECT_TRUE(ready_) << "the renderer or its off-screen target does not start";
}

void OffscreenDrawing::DrawFrames(Engine& engine) {
  // The engine keeps this and calls it later, so the drawing must outlive the engine's last frame.
  engine.render = [this, &engine] { renderer_.Render(engine, width_, height_); };
}

Picture OffscreenDrawing::Read(Engine& engine) {
  // The labels must be in the frame before the target is finished and bound, as ReadPixels takes
  // what is bound for reading.
  renderer_.FinishFrame(engine.ui->labels(), width_, height_);
  target_.FinishFrame();
  target_.BindForReading();
  return {width_, height_, Renderer::ReadPixels(width_, height_)};
}
