#pragma once
// Draws the canvases over the world in hierarchy order, and the immediate-mode labels over everything.
// Positions under a canvas are window pixels, so corners go to the screen as they are. Each pass gathers its
// quads and texts into a few runs (UiBatch), drawn where the pass ends or where UI particles come between.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "host/ui/GUI.h"
#include "render/BatchBuffer.h"
#include "render/ProgramVariants.h"
#include "render/UiBatch.h"
#include "render/VertexStream.h"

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
  // The draw calls of the last frame's canvases and labels.
  int draws() const { return draws_; }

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
  void AddQuad(const Quad& q);
  // The part lo..hi of the quad, in its own uv (0..1 across it).
  void AddPiece(const Quad& q, const UiBatch::State& state, Vector2 lo, Vector2 hi);
  void AddImage(const Image& image, float canvasScale);
  void AddText(const Text& text, float canvasScale);
  // The ring round the button the keys would press.
  void AddFocusMark(const RectTransform& rect, float canvasScale);
  void DrawParticles(const UIParticleRenderer& renderer);
  void Flush();

  ProgramVariants quads_, batches_;
  std::unique_ptr<BatchBuffer> particles_;
  std::unique_ptr<VertexStream> stream_;
  UiBatch batch_;
  std::vector<UiVertex> upload_;
  TextCache* text_ = nullptr;
  Vector2 viewport_{1, 1};
  int draws_ = 0;
};
