#include "app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "host/core/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
// The GL driver keeps a few blocks for the whole process and unloads its library before a leak check could
// name them; what it allocates while the window and context are made is not counted as leaked.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#endif
};
}  // namespace

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const std::string& title, int width, int height, bool hidden, std::string& error) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  [[maybe_unused]] const DriverAllocations driver;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  // Smooth edges where the display offers multisampling; plain pixels where it does not.
  for (int samples : {4, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_) break;
  }
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  // The frame loop keeps its own 60 frames per second; no waiting on the display.
  SDL_GL_SetSwapInterval(0);
  return true;
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

Vector2 Window::ToScreen(int x, int y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(dw, dh);
  // SDL counts from the top; the engine counts pixels from the bottom.
  return {float(x) * float(dw) / float(ww), float(dh) - float(y) * float(dh) / float(wh)};
}

bool Window::PumpEvents(Engine& engine) {
  if (releaseNextFrame_) {
    pressed_ = false;
    releaseNextFrame_ = false;
  }
  bool downThisPump = false;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pressed_ = downThisPump = true;
          position_ = ToScreen(e.button.x, e.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          position_ = ToScreen(e.button.x, e.button.y);
          // A click quicker than a frame still gives the game its press, and the release a frame later.
          if (downThisPump)
            releaseNextFrame_ = true;
          else
            pressed_ = false;
        }
        break;
      case SDL_MOUSEMOTION: position_ = ToScreen(e.motion.x, e.motion.y); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.ApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.ApplicationFocus(false);
        break;
      default: break;
    }
  }
  DrawableSize(engine.screen.width, engine.screen.height);
  engine.pointer.SetRaw(pressed_, position_);
  return open;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }
