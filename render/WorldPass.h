#pragma once
// Draws the world through the main camera: solid shapes lit by the ambient and directional lights, the
// camera's outline and ambient-occlusion looks when switched on, then everything blended (fading and glowing
// materials, sprite markings, particles, trails) from far to near, after the solid shapes.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "host/render/TransformMatrix.h"
#include "render/BatchBuffer.h"
#include "render/GlProgram.h"
#include "render/MeshCache.h"

class Camera;
class MeshRenderer;
class ParticleSystem;
class RenderWorld;
class SpriteRenderer;
class TrailRenderer;

class WorldPass {
 public:
  WorldPass() = default;
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;
  ~WorldPass();

  bool Init();
  // Clears to the camera's background and draws; with no camera only clears.
  void Draw(const RenderWorld& world, int width, int height);

 private:
  struct View {
    Matrix4 viewProjection;
    Vector3 right, up, forward, position;
    Vector2 viewport;
  };
  struct Blended {
    int order;
    float depth;
    std::size_t sequence;
    const void* item;
    int kind;
  };
  void SetLights(const RenderWorld& world);
  void DrawMesh(const MeshRenderer& r, const Matrix4& model);
  void DrawOutlines(const std::vector<const MeshRenderer*>& solid, const View& v, const Camera& camera);
  void DrawContactShadows(const std::vector<const MeshRenderer*>& solid, const RenderWorld& world, const View& v,
                          const Camera& camera);
  void DrawSprite(const SpriteRenderer& s, const View& v);
  void DrawParticles(const ParticleSystem& ps, const View& v);
  void DrawTrail(const TrailRenderer& t, const View& v);

  GlProgram mesh_, outline_, sprite_, batchProgram_;
  MeshCache meshes_;
  std::unique_ptr<BatchBuffer> batch_;
  GLuint emptyVao_ = 0;
};
