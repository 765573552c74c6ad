#pragma once
// Draws the canvases over the world, element by element in hierarchy order, and the immediate-mode labels
// over everything. Positions under a canvas are window pixels, so corners go to the screen as they are.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "host/ui/GUI.h"
#include "render/BatchBuffer.h"
#include "render/GlProgram.h"
#include "render/ProgramVariants.h"

class Image;
class Text;
class TextCache;
class UIParticleRenderer;
class UiSystem;
struct TextTexture;

class UiPass {
 public:
  UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  bool Init(TextCache* text);
  void Draw(const UiSystem& ui, int width, int height);
  void DrawLabels(const std::vector<GuiLabel>& labels, int width, int height);

 private:
  struct Quad {
    Vector2 corners[4];  // lower-left, upper-left, upper-right, lower-right, in pixels
    Color color;
    int shape = 0;
    float radius = 0;  // pixels, for panels
    int fill = 0;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool clockwise = true;
    const TextTexture* texture = nullptr;
  };
  void Begin(int width, int height);
  void End();
  void DrawQuad(const Quad& q);
  void DrawImage(const Image& image, float canvasScale);
  void DrawText(const Text& text, float canvasScale);
  void DrawParticles(const UIParticleRenderer& renderer);

  ProgramVariants quads_, batches_;
  std::unique_ptr<BatchBuffer> batch_;
  TextCache* text_ = nullptr;
  GLuint emptyVao_ = 0;
  Vector2 viewport_{1, 1};
};
