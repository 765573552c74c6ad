#pragma once
// Draws an engine's scene and UI with OpenGL 3.3 core (or ES 3). Needs the context current on this thread.
// Frame: Render (world, then canvases: the front end calls it at the frame's rendering step), then
// FinishFrame (the immediate-mode labels over everything) before the buffers are swapped. Draws into the
// framebuffer bound when Render is called; the world goes through its own multisampled buffers first.
#include <cstdint>
#include <vector>

#include "host/ui/GUI.h"
#include "render/TextCache.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"
#include "render/WorldTarget.h"

class Engine;

class Renderer {
 public:
  // False, with a log line, when the context cannot run the shaders; texts are optional (no font: none).
  bool Init();
  void Render(const Engine& engine, int width, int height);
  void FinishFrame(const std::vector<GuiLabel>& labels, int width, int height);
  // The draw calls of the last frame's UI.
  int uiDraws() const { return ui_.draws(); }

  // The drawable's pixels as RGB, top row first.
  static std::vector<std::uint8_t> ReadPixels(int width, int height);

 private:
  TextCache text_;
  WorldTarget worldTarget_;
  WorldPass world_;
  UiPass ui_;
  bool hasText_ = false;
};
