#include "app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <set>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "app/ControlMapping.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"

namespace {
// The shared objects loaded now, by path.
std::set<std::string> LoadedObjects() {
  std::set<std::string> paths;
#if defined(__linux__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        return 0;
      },
      &paths);
#endif
  return paths;
}

// The GL driver keeps a few blocks for the whole process in its own globals (its heap for generated code
// among them). Unloaded when SDL closes its display, it would leave those blocks unreferenced, and a leak
// check would report them; the libraries the window brought in stay loaded until the process ends instead.
void KeepLoaded([[maybe_unused]] const std::set<std::string>& before) {
#if defined(__linux__)
  for (const std::string& path : LoadedObjects())
    if (!before.count(path))
      if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
#endif
}
}  // namespace

Window::Window(Api api) : api_(api), controls_(std::make_unique<ControlMapping>()) {}

Window::~Window() {
  controls_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const std::string& title, int width, int height, bool hidden, std::string& error) {
  const bool es = api_ == Api::Es;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // SDL's defaults (3, 3 and 2 bits) let a phone's driver pick a window of 16-bit colour, banding every gradient.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const std::set<std::string> loadedBefore = LoadedObjects();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  // One sample a pixel: the renderer smooths the world in buffers of its own and the UI in its shaders, so
  // samples here would only multiply the cost of every UI pixel and of the copy of the world.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  // A driver that refused the context has still been loaded, and keeps its blocks like one that gave it.
  KeepLoaded(loadedBefore);
  if (!context_) {
    error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  // A driver may hand back another kind of context, or an older one, than was asked for.
  if (epoxy_is_desktop_gl() == es || epoxy_gl_version() < (es ? 30 : 33)) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    error =
        std::string(es ? "no OpenGL ES 3.0 context: the driver gives " : "no OpenGL 3.3 context: the driver gives ") +
        (version ? version : "none");
    return false;
  }
  SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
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

bool Window::PumpEvents(Engine& engine, bool input) {
  if (releaseNextFrame_) {
    pressed_ = false;
    releaseNextFrame_ = false;
  }
  bool downThisPump = false;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (controls_->Handle(e) == ControlMapping::Request::ToggleFullscreen) ToggleFullscreen();
    switch (e.type) {
      case SDL_QUIT: open = false; break;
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
        if (input && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.ApplicationFocus(true);
        if (input && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.ApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
          SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        break;
      default: break;
    }
  }
  if (!input) return open;
  DrawableSize(engine.screen.width, engine.screen.height);
  engine.pointer.SetRaw(pressed_, position_);
  controls_->Apply(engine.controls);
  return open;
}

void Window::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Line(std::string("slashbound: fullscreen could not be toggled (") + SDL_GetError() + ")");
    return;
  }
  // Not every window manager gives the window its size back, and that size is the one kept for next time.
  if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }
