#pragma once
// The program's screenshots, taken in the test's own process through SDL's offscreen driver, and the pixels
// read back from the PNG it wrote.
#include <ostream>
#include <string>
#include <vector>

#include "app/OffscreenTarget.h"
#include "app/Window.h"
#include "host/core/Math.h"
#include "render/Renderer.h"

class Engine;
class GameObject;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // A pixel at a window point (origin bottom-left, as the engine counts).
  Color At(Vector2 p) const;
};

inline const char* ApiName(Window::Api api) { return api == Window::Api::Es ? "Es" : "DesktopGl"; }
inline void PrintTo(Window::Api api, std::ostream* out) { *out << ApiName(api); }

// Whether this machine gives a context of the kind (the offscreen driver needs no X server); the reason when not.
bool CanDraw(Window::Api api, std::string& reason);

// A hidden window, the renderer and an off-screen target, for tests that draw in their own process. SDL is
// started for it and stopped after it.
class OffscreenDrawing {
 public:
  OffscreenDrawing(int width, int height, Window::Api api = Window::Api::DesktopGl);
  // Why this machine cannot draw (no video, no such context), for the test's skip; empty when it can.
  const std::string& missing() const { return missing_; }
  // The renderer and the target were made; a failure of the test when not.
  bool ready() const { return ready_; }
  // The engine's frames are drawn into the target from now on.
  void DrawFrames(Engine& engine);
  // The frame drawn last, finished with the engine's text labels, read back.
  Picture Read(Engine& engine);

 private:
  struct Video {
    bool ok;
    ~Video();
  };
  int width_, height_;
  Video video_;  // first in, last out: the window, renderer and target go before SDL stops
  Window window_;
  Renderer renderer_;
  OffscreenTarget target_;
  std::string missing_;
  bool ready_ = false;
};

// Runs slashbound with the arguments and --screenshot, through a context of the kind; false (with a test
// failure) when the program fails or its picture does not load.
bool TakeScreenshot(Window::Api api, const std::vector<std::string>& args, Picture& picture);

// A point inside a UI element, as fractions of its rectangle.
Vector2 Inside(GameObject* element, float fx, float fy);
void ExpectColor(Color actual, Color expected, const char* what, float within = 0.02f);
