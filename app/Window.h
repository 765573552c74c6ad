#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (or OpenGL ES 3.0, the phones' kind,
// to draw on the desktop as a phone would), and its events turned into the engine's pointer (the left mouse
// button is the finger) and controls, window size and focus. F11 toggles fullscreen on the desktop's own
// resolution.
#include <memory>
#include <string>

#include "host/core/Math.h"

class ControlMapping;
class Engine;
struct SDL_Window;

class Window {
 public:
  enum class Api { DesktopGl, Es };

  explicit Window(Api api = Api::DesktopGl);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // A resizable window (hidden for screenshots); false with the reason in error.
  bool Open(const std::string& title, int width, int height, bool hidden, std::string& error);
  // Feeds this frame's input to the engine (with `input` false, only the window's own events are handled: a
  // replay brings its own); false once the window is closed.
  bool PumpEvents(Engine& engine, bool input = true);
  void Swap();
  // The drawing area in pixels (more than the window's size on high-density screens).
  void DrawableSize(int& width, int& height) const;
  // The window's size, as last seen out of fullscreen.
  void WindowedSize(int& width, int& height) const {
    width = windowedWidth_;
    height = windowedHeight_;
  }

 private:
  Vector2 ToScreen(int x, int y) const;
  void ToggleFullscreen();

  Api api_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool pressed_ = false;
  bool releaseNextFrame_ = false;
  Vector2 position_{0, 0};
  int windowedWidth_ = 0, windowedHeight_ = 0;
  std::unique_ptr<ControlMapping> controls_;
};
