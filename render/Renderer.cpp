/*
 * Runs a frame in a fixed order: the world, the UI canvases over it, then the labels in
 * FinishFrame. Init comes first, and picks from the driver's name how the world's edges are
 * smoothed. Text is optional: hasText_ decides whether the UI gets the text cache and whether the
 * cache is told that the frame ended.
 */
#include "render/Renderer.h"

#include <cstring>
#include <string>

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/render/RenderWorld.h"
#include "host/render/Sprite.h"
#include "host/ui/UiSystem.h"

static_assert(static_cast<int>(SpriteShape::Vignette) == 31 && static_cast<int>(SpriteShape::Count) == 32,
              "the shader's shape numbers follow SpriteShape: add a shape to both");

namespace {
// Mesa's rasterisers on the processor and the usual others, by the names they give.
bool SoftwareRasteriser() {
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string renderer(name);
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (renderer.find(software) != std::string::npos) return true;
  return false;
}
}  // namespace

bool Renderer::Init() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    Log::Line("no OpenGL context to draw with");
    return false;
  }
  hasText_ = text_.Init();
  const WorldTarget::Smoothing smoothing =
      SoftwareRasteriser() ? WorldTarget::Smoothing::EdgePass : WorldTarget::Smoothing::Multisampled;
  // Stops at the first part that fails, leaving the later ones not set up.
  return worldTarget_.Init(smoothing) && world_.Init() && ui_.Init(hasText_ ? &text_ : nullptr);
}

void Renderer::Render(const Engine& engine, int width, int height) {
  if (width <= 0 || height <= 0) return;
  glViewport(0, 0, width, height);
  // The answer decides whether a Resolve must follow once the world is drawn.
  const bool multisampled = worldTarget_.Begin(width, height);
  world_.Draw(*engine.renderWorld, width, height);
  if (multisampled) {
    worldTarget_.Resolve();
    // Handed over, the resolve is under way on a software rasteriser's threads while the UI is gathered.
    glFlush();
  }
  ui_.Draw(*engine.ui, width, height);
}

void Renderer::FinishFrame(const std::vector<GuiLabel>& labels, int width, int height) {
  ui_.DrawLabels(labels, width, height);
  if (hasText_) text_.EndFrame();
}

std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) {
  std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
  // No padding between rows, as the stride of width * 4 bytes below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL's rows run bottom up; images run top down.
  std::vector<std::uint8_t> rgb(std::size_t(width) * std::size_t(height) * 3);
  for (int y = 0; y < height; ++y) {
    // With a height of 3, image row 0 comes from OpenGL row 2 and image row 2 from row 0.
    const std::uint8_t* src = rgba.data() + std::size_t(height - 1 - y) * std::size_t(width) * 4;
    std::uint8_t* dst = rgb.data() + std::size_t(y) * std::size_t(width) * 3;
    // Three of each pixel's four bytes are copied, which drops the alpha.
    for (int x = 0; x < width; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return rgb;
}
