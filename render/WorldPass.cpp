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
enum Kind { kMesh, kSprite, kParticles, kTrail };

template <class T>
const T* LiveEffect(const Camera& camera) {
  const T* effect = camera.GetComponent<T>();
  return effect && effect->isActiveAndEnabled() ? effect : nullptr;
}

// A scale of nothing (a pop-in from zero) has no area to draw.
bool Collapsed(const Matrix4& m) { return std::fabs(glm::determinant(glm::mat3(m))) < 1e-12f; }

void UseBlend(bool additive) { glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA); }
}  // namespace

WorldPass::~WorldPass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool WorldPass::Init() {
  using namespace ShaderSources;
  const bool ok = mesh_.Build("mesh", kMeshVertex, kMeshFragment) &&
                  outline_.Build("outline", kOutlineVertex, kFlatFragment) &&
                  sprite_.Build("sprite", kSpriteVertex, kSpriteFragment) &&
                  batchProgram_.Build("batch", kBatchVertex, kBatchFragment);
  glGenVertexArrays(1, &emptyVao_);
  batch_ = std::make_unique<BatchBuffer>();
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
  mesh_.Set("uLightCount", n);
  if (n > 0) {
    mesh_.Set("uLightDirection", dirs, n);
    mesh_.Set("uLightColor", colors, n);
  }
  const Color a = world.ambientLight;
  mesh_.Set("uAmbient", Vector3(a.r, a.g, a.b));
}

void WorldPass::Draw(const RenderWorld& world, int width, int height) {
  Camera* camera = Camera::main();
  const Color bg = camera ? camera->backgroundColor : Color::Black();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  View v;
  const Matrix4 frame = RigidWorldMatrix(*camera->transform);
  v.viewProjection = glm::perspectiveLH_NO(camera->fieldOfView * Math::Deg2Rad, float(width) / float(height),
                                           camera->nearClipPlane, camera->farClipPlane) *
                     glm::inverse(frame);
  v.right = Vector3(frame[0]);
  v.up = Vector3(frame[1]);
  v.forward = Vector3(frame[2]);
  v.position = Vector3(frame[3]);
  v.viewport = {float(width), float(height)};

  // Triangles wind counter-clockwise about their outward normals; seen through a left-handed view that is
  // clockwise on the screen.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  mesh_.Use();
  mesh_.Set("uViewProjection", v.viewProjection);
  SetLights(world);
  std::vector<const MeshRenderer*> solid;
  std::vector<Blended> blended;
  auto depthOf = [&](const Vector3& p) { return glm::dot(p - v.position, v.forward); };
  std::size_t seq = 0;
  for (const MeshRenderer* r : world.meshes) {
    ++seq;
    if (r->sharedMaterial()->blended()) {
      blended.push_back({r->sortingOrder, depthOf(r->transform->position()), seq, r, kMesh});
      continue;
    }
    const Matrix4 model = LocalToWorldMatrix(*r->transform);
    if (Collapsed(model)) continue;
    DrawMesh(*r, model);
    solid.push_back(r);
  }
  if (LiveEffect<OutlineEffect>(*camera)) DrawOutlines(solid, v, *camera);
  if (LiveEffect<AmbientOcclusionEffect>(*camera)) DrawContactShadows(solid, world, v, *camera);

  for (const SpriteRenderer* s : world.sprites)
    blended.push_back({s->sortingOrder, depthOf(s->transform->position()), ++seq, s, kSprite});
  for (const ParticleSystem* p : world.particles)
    if (p->particleCount() > 0)
      blended.push_back({p->sortingOrder, depthOf(p->transform->position()), ++seq, p, kParticles});
  for (const TrailRenderer* t : world.trails)
    if (!t->points().empty()) blended.push_back({t->sortingOrder, depthOf(t->transform->position()), ++seq, t, kTrail});
  std::sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });

  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (const Blended& b : blended) {
    switch (b.kind) {
      case kMesh: {
        const auto* r = static_cast<const MeshRenderer*>(b.item);
        const Matrix4 model = LocalToWorldMatrix(*r->transform);
        if (Collapsed(model)) break;
        UseBlend(r->sharedMaterial()->shader == Material::Shader::Additive);
        mesh_.Use();
        DrawMesh(*r, model);
        break;
      }
      case kSprite:
        DrawSprite(*static_cast<const SpriteRenderer*>(b.item), v);
        break;
      case kParticles:
        DrawParticles(*static_cast<const ParticleSystem*>(b.item), v);
        break;
      case kTrail:
        DrawTrail(*static_cast<const TrailRenderer*>(b.item), v);
        break;
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void WorldPass::DrawMesh(const MeshRenderer& r, const Matrix4& model) {
  const Material& m = *r.sharedMaterial();
  const int shading = m.shader == Material::Shader::Standard ? 0 : m.shader == Material::Shader::Unlit ? 1 : 2;
  Color c = m.color;
  if (!m.blended()) c.a = 1;
  mesh_.Set("uModel", model);
  mesh_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  mesh_.Set("uColor", c);
  mesh_.Set("uShading", shading);
  mesh_.Set("uMetallic", m.metallic());
  if (r.mesh.flat())
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  const GpuMesh& gpu = meshes_.Get(r.mesh);
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void WorldPass::DrawOutlines(const std::vector<const MeshRenderer*>& solid, const View& v, const Camera& camera) {
  const OutlineEffect& effect = *camera.GetComponent<OutlineEffect>();
  outline_.Use();
  outline_.Set("uViewProjection", v.viewProjection);
  outline_.Set("uViewport", v.viewport);
  // The width is given for a 1080-pixel-wide screen, so outlines keep their look on any window.
  outline_.Set("uWidth", effect.width * v.viewport.x / 1080.0f);
  outline_.Set("uColor", effect.color);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  for (const MeshRenderer* r : solid) {
    if (!r->outlined || r->mesh.flat()) continue;
    outline_.Set("uModel", LocalToWorldMatrix(*r->transform));
    const GpuMesh& gpu = meshes_.Get(r->mesh);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glCullFace(GL_BACK);
}

void WorldPass::DrawContactShadows(const std::vector<const MeshRenderer*>& solid, const RenderWorld& world,
                                   const View& v, const Camera& camera) {
  const AmbientOcclusionEffect& effect = *camera.GetComponent<AmbientOcclusionEffect>();
  constexpr float kReach = 6;  // height above the floor at which a shape's shadow has faded away
  sprite_.Use();
  sprite_.Set("uViewProjection", v.viewProjection);
  sprite_.Set("uShape", int(SpriteShape::Glow));
  sprite_.Set("uFlip", Vector2(0, 0));
  glBindVertexArray(emptyVao_);
  glEnable(GL_BLEND);
  UseBlend(false);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const float floor = world.groundHeight;
  for (const MeshRenderer* r : solid) {
    if (!r->castsShadow || r->mesh.flat()) continue;
    const Matrix4 model = LocalToWorldMatrix(*r->transform);
    const Bounds unit = UnitBounds(r->mesh);
    Vector3 lo(1e9f), hi(-1e9f);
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
    const float strength = effect.intensity * (1 - height / kReach);
    const Matrix4 place = glm::translate(Matrix4(1), {(lo.x + hi.x) / 2, floor + 0.02f, (lo.z + hi.z) / 2}) *
                          glm::mat4_cast(Math::Euler(90, 0, 0));
    const Vector2 size{(hi.x - lo.x) * effect.spread, (hi.z - lo.z) * effect.spread};
    sprite_.Set("uModel", place);
    sprite_.Set("uSize", size);
    sprite_.Set("uColor", Color(0, 0, 0, strength));
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void WorldPass::DrawSprite(const SpriteRenderer& s, const View& v) {
  const Matrix4 model = LocalToWorldMatrix(*s.transform);
  if (Collapsed(model) || s.color.a <= 0) return;
  sprite_.Use();
  sprite_.Set("uViewProjection", v.viewProjection);
  sprite_.Set("uModel", model);
  sprite_.Set("uSize", s.size);
  sprite_.Set("uFlip", Vector2(s.flipX ? 1 : 0, s.flipY ? 1 : 0));
  sprite_.Set("uShape", int(s.sprite.shape));
  sprite_.Set("uColor", s.color);
  UseBlend(false);
  glDisable(GL_CULL_FACE);
  // Markings lie on the floor: pull them towards the camera so they never fight with it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawParticles(const ParticleSystem& ps, const View& v) {
  const bool local = ps.simulationSpace == SimulationSpace::Local;
  const Matrix4 model = local ? LocalToWorldMatrix(*ps.transform) : Matrix4(1);
  const float scale = local ? std::cbrt(std::fabs(glm::determinant(glm::mat3(model)))) : 1.0f;
  const bool flat = ps.renderMode == ParticleRenderMode::Horizontal;
  const Vector3 axisA = flat ? Vector3(1, 0, 0) : v.right, axisB = flat ? Vector3(0, 0, 1) : v.up;
  for (const Particle& p : ps.particles()) {
    const Vector3 centre = Vector3(model * Vector4(p.position, 1));
    const float half = ps.SizeOf(p) * scale * 0.5f;
    const float a = p.rotation * Math::Deg2Rad, c = std::cos(a) * half, s = std::sin(a) * half;
    const Vector3 da = axisA * c + axisB * s, db = -axisA * s + axisB * c;
    const Vector3 corners[4] = {centre - da - db, centre - da + db, centre + da + db, centre + da - db};
    batch_->AddQuad(corners, ps.ColorOf(p));
  }
  batchProgram_.Use();
  batchProgram_.Set("uViewProjection", v.viewProjection);
  batchProgram_.Set("uShape", int(ps.sprite.shape));
  UseBlend(ps.additive);
  glDisable(GL_CULL_FACE);
  batch_->Flush();
}

void WorldPass::DrawTrail(const TrailRenderer& t, const View& v) {
  std::vector<TrailPoint> points = t.points();
  const double now = Time::time();
  const Vector3 head = t.transform->position();
  if (glm::distance(points.back().position, head) > 1e-4f) points.push_back({head, now});
  if (points.size() < 2) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    Vector3 side = glm::cross(along, v.position - points[i].position);
    const float len = glm::length(side);
    side = len > 1e-6f ? side / len : v.right;
    // Newest at the head: start width and colour there, end values at the oldest point.
    const float age = t.time > 0 ? Math::Clamp01(float(now - points[i].time) / t.time) : 1.0f;
    const float half = Math::Lerp(t.startWidth, t.endWidth, age) * 0.5f;
    const Color c = Math::LerpColor(t.startColor, t.endColor, age);
    const float u = float(i) / float(points.size() - 1);
    batch_->Add({points[i].position - side * half, {u, 0}, c});
    batch_->Add({points[i].position + side * half, {u, 1}, c});
  }
  batchProgram_.Use();
  batchProgram_.Set("uViewProjection", v.viewProjection);
  batchProgram_.Set("uShape", -1);
  UseBlend(t.additive);
  glDisable(GL_CULL_FACE);
  batch_->Flush(GL_TRIANGLE_STRIP);
}
