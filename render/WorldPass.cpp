#include "render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "host/render/AmbientOcclusionEffect.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/OutlineEffect.h"
#include "host/render/ParticleSystem.h"
#include "host/render/RenderWorld.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "render/PrimitiveMeshes.h"
#include "render/ShaderSources.h"

namespace {
// The order matters: runs of additive items are sorted by this value first.
enum Kind { kMesh, kSprite, kParticles, kTrail };

// Null both when the effect is missing and when it is disabled.
template <class T>
const T* LiveEffect(const Camera& camera) {
  const T* effect = camera.GetComponent<T>();
  return effect && effect->isActiveAndEnabled() ? effect : nullptr;
}

// A scale of nothing (a pop-in from zero) has no area to draw.
bool Collapsed(const Matrix4& m) { return std::fabs(glm::determinant(glm::mat3(m))) < 1e-12f; }

// Additive keeps the full background and adds to it; otherwise the background is weakened by the
// source alpha.
void UseBlend(bool additive) { glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA); }

bool Additive(const MeshRenderer& r) { return r.sharedMaterial()->shader == Material::Shader::Additive; }

// Where the ring sprite's picture (ShaderSources) is not empty, as fractions of its half-size.
constexpr float kRingInner = 0.71f, kRingOuter = 0.97f;

// The shortest side, in pixels, of a square on the screen; 0 when a corner lies behind the eye.
float ShortestSide(const Vector3 corners[4], const Matrix4& viewProjection, Vector2 viewport) {
  Vector2 at[4];
  for (int i = 0; i < 4; ++i) {
    const Vector4 clip = viewProjection * Vector4(corners[i], 1);
    if (clip.w <= 1e-6f) return 0;
    at[i] = Vector2(clip) / clip.w * viewport * 0.5f;
  }
  float shortest = glm::distance(at[3], at[0]);
  for (int i = 0; i < 3; ++i) shortest = std::min(shortest, glm::distance(at[i], at[i + 1]));
  return shortest;
}

// A round sphere seen from outside: drawn from its centre and radius alone (the sphere program).
bool RoundFromOutside(const Matrix4& model, const Vector3& eye) {
  const float x = glm::length(Vector3(model[0])), y = glm::length(Vector3(model[1])),
              z = glm::length(Vector3(model[2]));
  const float diameter = std::max({x, y, z});
  return diameter - std::min({x, y, z}) <= 1e-3f * diameter && glm::distance(eye, Vector3(model[3])) > diameter;
}
}  // namespace

WorldPass::WorldPass()
    : sprites_("sprite", ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment),
      batches_("batch", ShaderSources::kBatchVertex, ShaderSources::kBatchFragment) {}

WorldPass::~WorldPass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (sphereVao_) glDeleteVertexArrays(1, &sphereVao_);
}

bool WorldPass::Init() {
  using namespace ShaderSources;
  const bool ok =
      mesh_.Build("mesh", kMeshVertex, kMeshFragment) && even_.Build("even mesh", kEvenMeshVertex, kEvenMeshFragment) &&
      outline_.Build("outline", kOutlineVertex, kFlatFragment) && dome_.Build("dome", kDomeVertex, kMeshFragment) &&
      domeRim_.Build("dome outline", kDomeRimVertex, kFlatFragment) &&
      sphere_.Build("sphere", kSphereVertex, kSphereFragment) && sprites_.Use({}) && batches_.Use({});
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &sphereVao_);
  batch_ = std::make_unique<BatchBuffer>();
  instances_ = std::make_unique<InstanceBuffer>();
  return ok;
}

void WorldPass::SetLights(const RenderWorld& world) {
  Vector3 dirs[2], colors[2];
  int n = 0;
  for (const Light* l : world.lights) {
    if (n == 2) break;
    dirs[n] = glm::normalize(l->direction());
    colors[n] = Vector3(l->color.r, l->color.g, l->color.b) * l->intensity;
    ++n;
  }
  const Color a = world.ambientLight;
  for (GlProgram* p : {&mesh_, &even_, &dome_}) {
    p->Use();
    p->Set("uLightCount", n);
    if (n > 0) {
      p->Set("uLightDirection", dirs, n);
      p->Set("uLightColor", colors, n);
    }
    p->Set("uAmbient", Vector3(a.r, a.g, a.b));
  }
}

WorldPass::MeshDraw WorldPass::Gather(const MeshRenderer& r, const Matrix4& model, const View& v) {
  const Material& m = *r.sharedMaterial();
  // Shaded the same all over, a sphere shows only its outline filled: the sphere program draws it exactly
  // with two triangles, where a mesh needs many small ones, each costing a software rasteriser whole blocks.
  const bool round = r.mesh.type == PrimitiveType::Sphere && RoundFromOutside(model, v.position);
  const bool ball = round && m.shader != Material::Shader::Standard && m.blended();
  // A closed one shows only its cap facing the eye: the dome, with under half the sphere mesh's triangles and
  // vertices, and an outline that fills a band instead of a hull as large as the sphere.
  const bool dome = round && !m.blended();
  MeshInstance instance;
  instance.model = model;
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  for (int i = 0; i < 3; ++i) instance.normalMatrix[i] = normal[i];
  instance.color = m.color;
  if (!m.blended()) instance.color.a = 1;
  const float shading = m.shader == Material::Shader::Standard ? 0.0f
                        : m.shader == Material::Shader::Unlit  ? 1.0f
                                                               : 2.0f;
  instance.look = {shading, m.metallic()};
  int detail = 0;
  if (HasDetails(r.mesh)) {
    // The radius of the round section (0.5 in the unit shape) as it lies in the world: the sides bend
    // round the local y axis, a sphere round every axis, and flat shapes round their local z axis.
    const float x = glm::length(Vector3(model[0])), y = glm::length(Vector3(model[1])),
                z = glm::length(Vector3(model[2]));
    const float radius = 0.5f * (r.mesh.flat()                          ? std::max(x, y)
                                 : r.mesh.type == PrimitiveType::Sphere ? std::max({x, y, z})
                                                                        : std::max(x, z));
    const float depth = glm::dot(Vector3(model[3]) - v.position, v.forward);
    detail = depth > 1e-3f ? DetailForRadius(radius * v.pixelsPerUnit / depth) : kRoundDetails - 1;
  }
  gathered_.push_back(instance);
  // Lit closed shapes are lit through their vertices' normals; every other mesh is shaded the same all over.
  GlProgram* program = ball                                                       ? &sphere_
                       : dome                                                     ? &dome_
                       : m.shader == Material::Shader::Standard && !r.mesh.flat() ? &mesh_
                                                                                  : &even_;
  return {ball ? GpuMesh{sphereVao_, 0, 0, 6} : meshes_.Get(r.mesh, detail, dome ? MeshForm::Dome : MeshForm::Shape),
          gathered_.size() - 1,
          0,
          &r,
          r.outlined && !r.mesh.flat(),
          program,
          detail};
}

// Adds instances in the order they will be drawn, so this must run after all sorting: DrawRows
// merges only neighbours with consecutive instance numbers. Sorting a list afterwards would still
// draw correctly but split it into more calls.
void WorldPass::UploadInstances() {
  instances_->Clear();
  for (std::vector<MeshDraw>* list : {&solid_, &flat_})
    for (MeshDraw& d : *list) d.instance = instances_->Add(gathered_[d.gathered]);
  for (const Blended& b : blended_)
    if (b.kind == kMesh) {
      MeshDraw& d = blendedMeshes_[b.mesh];
      d.instance = instances_->Add(gathered_[d.gathered]);
    }
  instances_->Upload();
}

void WorldPass::DrawRows(const std::vector<MeshDraw>& draws) {
  const GlProgram* used = nullptr;
  for (std::size_t i = 0; i < draws.size();) {
    std::size_t j = i + 1;
    while (j < draws.size() && draws[j].gpu.vao == draws[i].gpu.vao && draws[j].program == draws[i].program &&
           draws[j].instance == draws[j - 1].instance + 1)
      ++j;
    if (draws[i].program != used) {
      used = draws[i].program;
      used->Use();
    }
    glBindVertexArray(draws[i].gpu.vao);
    instances_->Bind(draws[i].instance);
    // A shape without indices makes its corners from the vertex number.
    if (draws[i].gpu.ibo)
      glDrawElementsInstanced(GL_TRIANGLES, draws[i].gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(j - i));
    else
      glDrawArraysInstanced(GL_TRIANGLES, 0, draws[i].gpu.indexCount, GLsizei(j - i));
    i = j;
  }
  glBindVertexArray(0);
}

void WorldPass::Draw(const RenderWorld& world, int width, int height) {
  Camera* camera = Camera::main();
  const Color bg = camera ? camera->backgroundColor : Color::Black();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  View v;
  const Matrix4 frame = RigidWorldMatrix(*camera->transform);
  const float tanHalf = std::tan(camera->fieldOfView * Math::Deg2Rad * 0.5f);
  v.viewProjection = glm::perspectiveLH_NO(camera->fieldOfView * Math::Deg2Rad, float(width) / float(height),
                                           camera->nearClipPlane, camera->farClipPlane) *
                     glm::inverse(frame);
  v.right = Vector3(frame[0]);
  v.up = Vector3(frame[1]);
  v.forward = Vector3(frame[2]);
  v.position = Vector3(frame[3]);
  v.viewport = {float(width), float(height)};
  v.pixelsPerUnit = tanHalf > 0 ? 0.5f * float(height) / tanHalf : 0.0f;

  // Gather: meshes with their instances, then everything blended, sorted.
  gathered_.clear();
  solid_.clear();
  flat_.clear();
  blendedMeshes_.clear();
  blended_.clear();
  auto depthOf = [&](const Vector3& p) { return glm::dot(p - v.position, v.forward); };
  std::size_t seq = 0;
  for (const MeshRenderer* r : world.meshes) {
    ++seq;
    const Matrix4 model = LocalToWorldMatrix(*r->transform);
    if (Collapsed(model)) continue;
    const MeshDraw d = Gather(*r, model, v);
    if (r->sharedMaterial()->blended()) {
      blended_.push_back({r->sortingOrder, depthOf(r->transform->position()), seq, r, kMesh, blendedMeshes_.size(),
                          int(d.gpu.vao) * 2 + (d.program == &even_ ? 1 : 0), Additive(*r)});
      blendedMeshes_.push_back(d);
    } else {
      (r->mesh.flat() ? flat_ : solid_).push_back(d);
    }
  }
  // Closed shapes hide each other by depth alone, so their order is free: by shape, the outlined first.
  // Flat ones keep the world's order, as markings laid on each other rely on it.
  std::stable_sort(solid_.begin(), solid_.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.gpu.vao != b.gpu.vao) return a.gpu.vao < b.gpu.vao;
    return a.outlined > b.outlined;
  });
  for (const SpriteRenderer* s : world.sprites)
    blended_.push_back({s->sortingOrder, depthOf(s->transform->position()), ++seq, s, kSprite, 0, 0, false});
  for (const ParticleSystem* p : world.particles)
    if (p->particleCount() > 0)
      blended_.push_back({p->sortingOrder, depthOf(p->transform->position()), ++seq, p, kParticles, 0,
                          int(p->sprite.shape), p->additive});
  for (const TrailRenderer* t : world.trails)
    if (!t->points().empty())
      blended_.push_back({t->sortingOrder, depthOf(t->transform->position()), ++seq, t, kTrail, 0, -1, t->additive});
  std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  // Glowing things add their light, and sums do not depend on their order: within a run of them, all of a
  // kind and look go together, so that each group is one draw.
  for (auto run = blended_.begin(); run != blended_.end();) {
    auto end = std::find_if(run, blended_.end(), [](const Blended& b) { return !b.additive; });
    std::stable_sort(run, end, [](const Blended& a, const Blended& b) {
      return a.kind != b.kind ? a.kind < b.kind : a.key < b.key;
    });
    run = end == blended_.end() ? end : std::find_if(end, blended_.end(), [](const Blended& b) { return b.additive; });
  }
  UploadInstances();

  // Triangles wind counter-clockwise about their outward normals; seen through a left-handed view that is
  // clockwise on the screen.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  // Uniforms stay with their program: set once a frame.
  for (GlProgram* p : {&mesh_, &even_, &sphere_, &dome_}) {
    p->Use();
    p->Set("uViewProjection", v.viewProjection);
  }
  for (GlProgram* p : {&even_, &sphere_, &dome_, &domeRim_}) {
    p->Use();
    p->Set("uEye", v.position);
  }
  for (GlProgram* p : {&dome_, &domeRim_}) {
    p->Use();
    p->Set("uEyeUp", v.up);
  }
  sphere_.Use();
  const Vector4 eyeClip = v.viewProjection * Vector4(v.position, 1);
  sphere_.Set("uEyeClip", Vector2(eyeClip.z, eyeClip.w));
  SetLights(world);
  // A software rasteriser starts on the draws only when they are handed over: hand over each pass, so that
  // its threads fill the pixels while this one goes on with the next. The flat shapes are few triangles over
  // much of the screen: first, they set the rasteriser to work at once.
  glDisable(GL_CULL_FACE);
  DrawRows(flat_);
  glFlush();
  glEnable(GL_CULL_FACE);
  DrawRows(solid_);
  glFlush();
  glDisable(GL_CULL_FACE);
  if (LiveEffect<OutlineEffect>(*camera)) DrawOutlines(v, *camera);
  glFlush();
  if (LiveEffect<AmbientOcclusionEffect>(*camera)) DrawContactShadows(world, v, *camera);

  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (std::size_t i = 0; i < blended_.size(); ++i) {
    const Blended& b = blended_[i];
    // Neighbours of one kind and look go into one draw, in their order.
    const bool lastOfGroup = i + 1 == blended_.size() || blended_[i + 1].kind != b.kind ||
                             blended_[i + 1].key != b.key || blended_[i + 1].additive != b.additive;
    switch (b.kind) {
      case kMesh:
        row_.push_back(blendedMeshes_[b.mesh]);
        if (!lastOfGroup) break;
        UseBlend(b.additive);
        // Closed shapes show only their outer side, as when drawn solid.
        if (row_.front().renderer->mesh.flat() || row_.front().program == &sphere_)
          glDisable(GL_CULL_FACE);
        else
          glEnable(GL_CULL_FACE);
        DrawRows(row_);
        row_.clear();
        break;
      case kSprite: DrawSprite(*static_cast<const SpriteRenderer*>(b.item), v); break;
      case kParticles:
        AddParticles(*static_cast<const ParticleSystem*>(b.item), v);
        if (lastOfGroup) FlushBatch(b.key, b.additive, v);
        break;
      case kTrail:
        AddTrail(*static_cast<const TrailRenderer*>(b.item), v);
        if (lastOfGroup) FlushBatch(b.key, b.additive, v);
        break;
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void WorldPass::DrawOutlines(const View& v, const Camera& camera) {
  const OutlineEffect& effect = *camera.GetComponent<OutlineEffect>();
  for (GlProgram* p : {&outline_, &domeRim_}) {
    p->Use();
    p->Set("uViewProjection", v.viewProjection);
    p->Set("uViewport", v.viewport);
    // The width is given for a 1080-pixel-wide screen, so outlines keep their look on any window.
    p->Set("uWidth", effect.width * v.viewport.x / 1080.0f);
    p->Set("uColor", effect.color);
  }
  // Domes first: their bands face the eye, where the hulls show their back faces.
  outlined_.clear();
  for (const MeshDraw& d : solid_)
    if (d.outlined && d.program == &dome_) {
      MeshDraw band = d;
      band.gpu = meshes_.Get(d.renderer->mesh, d.detail, MeshForm::DomeRim);
      band.program = &domeRim_;
      outlined_.push_back(band);
    }
  DrawRows(outlined_);
  outlined_.clear();
  for (const MeshDraw& d : solid_)
    if (d.outlined && d.program != &dome_) {
      outlined_.push_back(d);
      outlined_.back().program = &outline_;
    }
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  DrawRows(outlined_);
  glCullFace(GL_BACK);
  glDisable(GL_CULL_FACE);
}

// Lays a soft dark quad on the floor under each low solid shape that casts shadows, sized by the
// shape's world bounds and fading with its height. All quads go out in one draw.
void WorldPass::DrawContactShadows(const RenderWorld& world, const View& v, const Camera& camera) {
  const AmbientOcclusionEffect& effect = *camera.GetComponent<AmbientOcclusionEffect>();
  constexpr float kReach = 6;  // height above the floor at which a shape's shadow has faded away
  const float floor = world.groundHeight;
  // Turns a quad from the XY plane into the floor plane, so its local y runs along world z.
  const Matrix4 flatUp = glm::mat4_cast(Math::Euler(90, 0, 0));
  for (const MeshDraw& d : solid_) {
    if (!d.renderer->castsShadow) continue;
    const Matrix4& model = gathered_[d.gathered].model;
    const Bounds unit = UnitBounds(d.renderer->mesh);
    // Starts inside out, so the first corner sets both bounds.
    Vector3 lo(1e9f), hi(-1e9f);
    // The bits of i choose min or max per axis: 5 takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner{i & 1 ? unit.max.x : unit.min.x, i & 2 ? unit.max.y : unit.min.y,
                           i & 4 ? unit.max.z : unit.min.z};
      const Vector3 w = Vector3(model * Vector4(corner, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
    // The floor itself and what sinks into it cast nothing.
    const float height = lo.y - floor;
    if (height < -0.05f || height > kReach) continue;
    // Fades linearly: a shape 1.5 above the floor keeps three quarters of the intensity, and at 6
    // nothing is left.
    const float strength = effect.intensity * (1 - height / kReach);
    // Raised slightly above the floor so that the two do not share a depth and flicker.
    const Matrix4 place = glm::translate(Matrix4(1), {(lo.x + hi.x) / 2, floor + 0.02f, (lo.z + hi.z) / 2}) * flatUp;
    const Vector2 half{(hi.x - lo.x) * effect.spread * 0.5f, (hi.z - lo.z) * effect.spread * 0.5f};
    Vector3 corners[4];
    const Vector2 at[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(place * Vector4(at[i], 0, 1));
    batch_->AddQuad(corners, Color(0, 0, 0, strength));
  }
  if (batch_->empty()) return;
  GlProgram* program = batches_.Use({int(SpriteShape::Glow)});
  // The blended items fill the same batch next, so undrawn shadows must not stay in it.
  if (!program) return batch_->Clear();
  program->Set("uViewProjection", v.viewProjection);
  glEnable(GL_BLEND);
  UseBlend(false);
  glDepthMask(GL_FALSE);
  batch_->Flush();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void WorldPass::DrawSprite(const SpriteRenderer& s, const View& v) {
  const Matrix4 model = LocalToWorldMatrix(*s.transform);
  if (Collapsed(model) || s.color.a <= 0) return;
  GlProgram* program = sprites_.Use({int(s.sprite.shape)});
  if (!program) return;
  program->Set("uViewProjection", v.viewProjection);
  program->Set("uModel", model);
  program->Set("uSize", s.size);
  program->Set("uFlip", Vector2(s.flipX ? 1 : 0, s.flipY ? 1 : 0));
  program->Set("uColor", s.color);
  UseBlend(false);
  glDisable(GL_CULL_FACE);
  // Markings lie on the floor: pull them towards the camera so they never fight with it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  // The six vertices have no attributes; position and size come from the uniforms above.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  // Left on, the offset would also pull the meshes and batches drawn next towards the camera.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::AddParticles(const ParticleSystem& ps, const View& v) {
  const bool local = ps.simulationSpace == SimulationSpace::Local;
  const Matrix4 model = local ? LocalToWorldMatrix(*ps.transform) : Matrix4(1);
  const float scale = local ? std::cbrt(std::fabs(glm::determinant(glm::mat3(model)))) : 1.0f;
  const bool flat = ps.renderMode == ParticleRenderMode::Horizontal;
  const Vector3 axisA = flat ? Vector3(1, 0, 0) : v.right, axisB = flat ? Vector3(0, 0, 1) : v.up;
  const bool ring = ps.sprite.shape == SpriteShape::Ring;
  for (const Particle& p : ps.particles()) {
    const Vector3 centre = Vector3(model * Vector4(p.position, 1));
    const float half = ps.SizeOf(p) * scale * 0.5f;
    const float a = p.rotation * Math::Deg2Rad, c = std::cos(a) * half, s = std::sin(a) * half;
    const Vector3 da = axisA * c + axisB * s, db = -axisA * s + axisB * c;
    const Vector3 corners[4] = {centre - da - db, centre - da + db, centre + da + db, centre + da - db};
    // A wide ring leaves most of its square empty: only the band round it is drawn, two pixels wider each way
    // than the picture's smoothed edges need. A small one is cheaper as the square.
    const float side = ring ? ShortestSide(corners, v.viewProjection, v.viewport) : 0;
    if (side >= 40) {
      const float margin = 2 * 2 / side;
      batch_->AddBand(corners, kRingInner - margin, kRingOuter + margin, 12, ps.ColorOf(p));
    } else {
      batch_->AddQuad(corners, ps.ColorOf(p));
    }
  }
}

void WorldPass::FlushBatch(int shape, bool additive, const View& v) {
  GlProgram* program = batches_.Use({shape});
  if (!program) return batch_->Clear();
  program->Set("uViewProjection", v.viewProjection);
  UseBlend(additive);
  // A closed mesh drawn just before may have left culling on, which could hide quads by their
  // winding.
  glDisable(GL_CULL_FACE);
  batch_->Flush();
}

void WorldPass::AddTrail(const TrailRenderer& t, const View& v) {
  std::vector<TrailPoint>& points = trailPoints_;
  points.assign(t.points().begin(), t.points().end());
  const double now = Time::time();
  const Vector3 head = t.transform->position();
  if (glm::distance(points.back().position, head) > 1e-4f) points.push_back({head, now});
  if (points.size() < 2) return;
  // Newest at the head: start width and colour there, end values at the oldest point.
  auto ageOf = [&](const TrailPoint& p) { return t.time > 0 ? Math::Clamp01(float(now - p.time) / t.time) : 1.0f; };
  // A point on the straight line between its neighbours, at the age between theirs, adds nothing to the
  // ribbon but thin triangles, which a software rasteriser pays for by the block: a straight flight's trail
  // keeps its two ends.
  constexpr float kStraight = 0.002f;
  std::size_t kept = 0;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const TrailPoint &a = points[kept], &b = points[i], &c = points[i + 1];
    const double span = c.time - a.time;
    const float f = span > 0 ? float((b.time - a.time) / span) : 0.5f;
    if (glm::distance(glm::mix(a.position, c.position, f), b.position) > kStraight ||
        std::fabs(Math::Lerp(ageOf(a), ageOf(c), f) - ageOf(b)) > 1e-3f)
      points[++kept] = b;
  }
  points[++kept] = points.back();
  points.resize(kept + 1);
  // A ribbon of quads between the points, as triangles so that trails can share a draw.
  BatchVertex previous[2];
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    Vector3 side = glm::cross(along, v.position - points[i].position);
    const float len = glm::length(side);
    side = len > 1e-6f ? side / len : v.right;
    const float age = ageOf(points[i]);
    const float half = Math::Lerp(t.startWidth, t.endWidth, age) * 0.5f;
    const Color c = Math::LerpColor(t.startColor, t.endColor, age);
    const float u = float(i) / float(points.size() - 1);
    const BatchVertex low{points[i].position - side * half, {u, 0}, c},
        high{points[i].position + side * half, {u, 1}, c};
    if (i > 0)
      for (const BatchVertex& corner : {previous[0], previous[1], low, previous[1], low, high}) batch_->Add(corner);
    previous[0] = low;
    previous[1] = high;
  }
}
