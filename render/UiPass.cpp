#include "render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIParticleRenderer.h"
#include "host/ui/UiSystem.h"
#include "render/GlProgram.h"
#include "render/ShaderSources.h"
#include "render/TextCache.h"

namespace {
constexpr float kPanelCorner = 36;  // UI units: the corner radius of a large panel
// The focus ring: the gold of the panels' titles and coins, a little outside the button's edge.
constexpr Color kFocusGold{1.0f, 0.8f, 0.25f, 1};
constexpr float kFocusOutset = 14;  // UI units

// Anchors count row by row from the top left: value 5 gives column 2 (right) and row 1 (middle).
int Column(TextAnchor a) { return int(a) % 3; }
int Row(TextAnchor a) { return int(a) / 3; }

bool Visible(const Component* c) { return c->isActiveAndEnabled(); }

bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Corners (lower-left, upper-left, upper-right, lower-right) of an upright rectangle on whole pixels.
bool OnWholePixels(const Vector2 (&c)[4]) {
  return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y && Whole(c[0].x) &&
         Whole(c[0].y) && Whole(c[2].x) && Whole(c[2].y);
}
}  // namespace

UiPass::UiPass()
    : quads_("ui", ShaderSources::kUiVertex, ShaderSources::kUiFragment),
      batches_("ui batch", ShaderSources::kBatchVertex, ShaderSources::kBatchFragment) {}

UiPass::~UiPass() = default;

bool UiPass::Init(TextCache* text) {
  text_ = text;
  particles_ = std::make_unique<BatchBuffer>();
  stream_ = std::make_unique<VertexStream>(
      sizeof(UiVertex), std::initializer_list<VertexStream::Attribute>{{2, offsetof(UiVertex, position)},
                                                                       {2, offsetof(UiVertex, uv)},
                                                                       {4, offsetof(UiVertex, color)},
                                                                       {2, offsetof(UiVertex, size)},
                                                                       {4, offsetof(UiVertex, shape)}});
  return quads_.Use({}) && batches_.Use({});
}

void UiPass::Begin(int width, int height) {
  viewport_ = {float(width), float(height)};
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
}

void UiPass::End() {
  Flush();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

void UiPass::Draw(const UiSystem& ui, int width, int height) {
  draws_ = 0;
  Begin(width, height);
  const GameObject* focused = ui.focused() ? ui.focused()->gameObject : nullptr;
  ui.Walk([&](GameObject& obj, Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    for (const auto& c : obj.components()) {
      if (!Visible(c.get())) continue;
      if (const auto* image = dynamic_cast<const Image*>(c.get()))
        AddImage(*image, scale);
      else if (const auto* text = dynamic_cast<const Text*>(c.get()))
        AddText(*text, scale);
      else if (const auto* particles = dynamic_cast<const UIParticleRenderer*>(c.get()))
        DrawParticles(*particles);
    }
    // Over the button's face, under its caption and icons.
    if (&obj == focused)
      if (const auto* rect = obj.GetComponent<RectTransform>()) AddFocusMark(*rect, scale);
  });
  End();
}

void UiPass::Flush() {
  const auto runs = batch_.runs();
  if (runs.empty()) return;
  upload_.clear();
  for (const UiBatch::Run& run : runs) upload_.insert(upload_.end(), run.vertices.begin(), run.vertices.end());
  stream_->Upload(upload_.data(), upload_.size() * sizeof(UiVertex));
  GLint first = 0;
  for (const UiBatch::Run& run : runs) {
    const auto count = GLsizei(run.vertices.size());
    if (GlProgram* program = quads_.Use(run.state.choice)) {
      program->Set("uViewport", viewport_);
      if (run.state.texture) {
        program->Set("uTexture", 0);
        glBindTexture(GL_TEXTURE_2D, run.state.texture);
      }
      glDrawArrays(GL_TRIANGLES, first, count);
      ++draws_;
    }
    first += count;
  }
  glBindVertexArray(0);
  batch_.Clear();
}

void UiPass::AddQuad(const Quad& q) {
  if (q.texture) {
    AddPiece(q, {{0, 0, true}, q.texture->texture}, {0, 0}, {1, 1});
    return;
  }
  // A fill that leaves all or nothing draws as the whole shape or not at all.
  const int fill = q.fillAmount >= 1 ? 0 : q.fill;
  if (fill != 0 && q.fillAmount <= 0) return;
  // A plain rectangle on whole pixels (a flash over the screen) covers its pixels wholly: nothing to smooth.
  if (q.shape == 0 && fill == 0 && OnWholePixels(q.corners)) {
    AddPiece(q, {{0, 0, false, true}, 0}, {0, 0}, {1, 1});
    return;
  }
  const UiBatch::State state{{q.shape, fill, false}, 0};
  const Vector2 size(glm::distance(q.corners[0], q.corners[3]), glm::distance(q.corners[0], q.corners[1]));
  // Grown by a pixel each way, so that the shapes' smoothed edges are drawn whole at one sample a pixel.
  const Vector2 grow = 1.0f / glm::max(size, Vector2(1e-3f));
  Vector2 lo = -grow, hi = Vector2(1) + grow;
  // A bar's empty part is left out: the quad ends a pixel past the filled part, whose edge the shader cuts.
  const float kept = q.fillAmount;
  if (fill == 1 && q.fillOrigin == 0) hi.x = std::min(hi.x, kept + grow.x);
  if (fill == 1 && q.fillOrigin != 0) lo.x = std::max(lo.x, 1 - kept - grow.x);
  if (fill == 2 && q.fillOrigin == 0) hi.y = std::min(hi.y, kept + grow.y);
  if (fill == 2 && q.fillOrigin != 0) lo.y = std::max(lo.y, 1 - kept - grow.y);
  if (q.shape == int(SpriteShape::Vignette) && fill == 0) {
    // Clear in the middle, beyond the shader's band of 0.32 of the shorter side from each edge: only the frame
    // round it is drawn, as eight pieces that meet edge to edge.
    const Vector2 band = 0.32f * std::min(size.x, size.y) / glm::max(size, Vector2(1e-3f));
    const float us[4] = {lo.x, band.x, 1 - band.x, hi.x}, vs[4] = {lo.y, band.y, 1 - band.y, hi.y};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (i != 1 || j != 1) AddPiece(q, state, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    return;
  }
  AddPiece(q, state, lo, hi);
}

void UiPass::AddPiece(const Quad& q, const UiBatch::State& state, Vector2 lo, Vector2 hi) {
  const Vector2 across = q.corners[3] - q.corners[0], up = q.corners[1] - q.corners[0];
  const Vector2 size(glm::length(across), glm::length(up));
  const Vector4 shape(q.radius, q.fillAmount, float(q.fillOrigin), q.clockwise ? 1.0f : 0.0f);
  const Vector2 uv[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  UiVertex quad[4];
  for (int i = 0; i < 4; ++i)
    quad[i] = {q.corners[0] + across * uv[i].x + up * uv[i].y, q.texture ? q.texture->At(uv[i]) : uv[i], q.color, size,
               shape};
  batch_.Add(state, quad);
}

void UiPass::AddImage(const Image& image, float canvasScale) {
  const Color color = image.drawColor();
  const RectTransform* rect = image.rectTransform();
  // Too faint to move a pixel by one level: a fading full-screen image costs a full screen of blending.
  if (!rect || color.a < 0.5f / 255) return;
  Vector3 c[4];
  rect->GetWorldCorners(c);
  Quad q;
  for (int i = 0; i < 4; ++i) q.corners[i] = Vector2(c[i]);
  q.color = color;
  q.shape = int(image.sprite.shape);
  const float w = glm::distance(q.corners[0], q.corners[3]), h = glm::distance(q.corners[0], q.corners[1]);
  q.radius = std::min(0.25f * std::min(w, h), kPanelCorner * canvasScale);
  if (image.type == ImageType::Filled) {
    q.fill = 1 + int(image.fillMethod);
    q.fillAmount = image.fillAmount();
    q.fillOrigin = image.fillOrigin;
    q.clockwise = image.fillClockwise;
  }
  AddQuad(q);
}

void UiPass::AddFocusMark(const RectTransform& rect, float canvasScale) {
  Vector3 c[4];
  rect.GetWorldCorners(c);
  Quad q;
  for (int i = 0; i < 4; ++i) q.corners[i] = Vector2(c[i]);
  const Vector2 across = glm::normalize(q.corners[3] - q.corners[0]), up = glm::normalize(q.corners[1] - q.corners[0]);
  const float out = kFocusOutset * canvasScale;
  const Vector2 grow[4] = {-across - up, -across + up, across + up, across - up};
  for (int i = 0; i < 4; ++i) {
    q.corners[i] += grow[i] * out;
    // A button as big as the window (tap anywhere) needs no ring: any confirm presses it.
    if (q.corners[i].x < 0 || q.corners[i].y < 0 || q.corners[i].x > viewport_.x || q.corners[i].y > viewport_.y)
      return;
  }
  q.color = kFocusGold;
  q.shape = int(SpriteShape::Frame);
  const float w = glm::distance(q.corners[0], q.corners[3]), h = glm::distance(q.corners[0], q.corners[1]);
  q.radius = std::min(0.25f * std::min(w, h), kPanelCorner * canvasScale + out);
  AddQuad(q);
}

void UiPass::AddText(const Text& text, float canvasScale) {
  const RectTransform* rect = text.rectTransform();
  const Color color = text.drawColor();
  if (!rect || !text_ || color.a <= 0 || text.text.empty()) return;
  const Rect r = rect->rect();
  // Rasterised at the canvas scale; the element's own scale (a pop, a punch) stretches the quad instead, so
  // animating it does not rasterise the text again.
  const int px = int(std::lround(float(text.fontSize) * canvasScale));
  const int wrap = r.width > 0 ? int(std::lround(r.width * canvasScale)) : 0;
  const TextTexture* tex = text_->Get(text.text, px, text.fontStyle == FontStyle::Bold, wrap, Column(text.alignment));
  if (!tex) return;
  const float bw = float(tex->width) / canvasScale, bh = float(tex->height) / canvasScale;
  const float x0 = r.x + (r.width - bw) * 0.5f * float(Column(text.alignment));
  const float y0 = r.y + (r.height - bh) * (1 - 0.5f * float(Row(text.alignment)));
  const Vector3 local[4] = {{x0, y0, 0}, {x0, y0 + bh, 0}, {x0 + bw, y0 + bh, 0}, {x0 + bw, y0, 0}};
  Quad q;
  for (int i = 0; i < 4; ++i) q.corners[i] = Vector2(text.transform->TransformPoint(local[i]));
  // Whole pixels keep glyphs crisp.
  const Vector2 snap = glm::round(q.corners[0]) - q.corners[0];
  for (Vector2& corner : q.corners) corner += snap;
  q.color = color;
  q.texture = tex;
  AddQuad(q);
}

void UiPass::DrawParticles(const UIParticleRenderer& renderer) {
  const ParticleSystem* ps = renderer.particleSystem();
  if (!ps || ps->particleCount() == 0 || renderer.scale == 0) return;
  const Color tint = renderer.drawColor();
  for (const Particle& p : ps->particles()) {
    const Vector2 centre = Vector2(p.position) * renderer.scale;
    const float half = ps->SizeOf(p) * renderer.scale * 0.5f;
    const float a = p.rotation * Math::Deg2Rad, c = std::cos(a) * half, s = std::sin(a) * half;
    const Vector2 da{c, s}, db{-s, c};
    const Vector2 local[4] = {centre - da - db, centre - da + db, centre + da + db, centre + da - db};
    Vector3 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = renderer.transform->TransformPoint({local[i].x, local[i].y, 0});
    const Color pc = ps->ColorOf(p);
    particles_->AddQuad(corners, {pc.r * tint.r, pc.g * tint.g, pc.b * tint.b, pc.a * tint.a});
  }
  // Their own program and blending: what was gathered before them goes under them.
  Flush();
  GlProgram* program = batches_.Use({int(ps->sprite.shape)});
  if (!program) return particles_->Clear();
  program->Set("uViewProjection", glm::ortho(0.0f, viewport_.x, 0.0f, viewport_.y, -1000.0f, 1000.0f));
  glBlendFunc(GL_SRC_ALPHA, ps->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  particles_->Flush();
  ++draws_;
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPass::DrawLabels(const std::vector<GuiLabel>& labels, int width, int height) {
  if (labels.empty() || !text_) return;
  Begin(width, height);
  for (const GuiLabel& l : labels) {
    const int wrap = l.rect.width > 0 ? int(l.rect.width) : 0;
    const TextTexture* tex =
        text_->Get(l.text, l.style.fontSize, l.style.fontStyle == FontStyle::Bold, wrap, Column(l.style.alignment));
    if (!tex) continue;
    const float bw = float(tex->width), bh = float(tex->height);
    const float x0 = std::round(l.rect.x + (l.rect.width - bw) * 0.5f * float(Column(l.style.alignment)));
    const float y0 = std::round(l.rect.y + (l.rect.height - bh) * (1 - 0.5f * float(Row(l.style.alignment))));
    Quad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x0, y0 + bh};
    q.corners[2] = {x0 + bw, y0 + bh};
    q.corners[3] = {x0 + bw, y0};
    q.color = l.style.textColor;
    q.texture = tex;
    AddQuad(q);
  }
  End();
}
