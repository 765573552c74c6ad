#pragma once
// Draws the world through the main camera: solid shapes lit by the ambient and directional lights, the
// camera's outline and ambient-occlusion looks when switched on, then everything blended (fading and glowing
// materials, sprite markings, particles, trails) from far to near, after the solid shapes.
// Meshes are drawn instanced, all of one shape and detail in a row at once, round shapes at the coarsest
// detail that keeps their outline on screen.
#include <epoxy/gl.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "host/render/TrailRenderer.h"
#include "host/render/TransformMatrix.h"
#include "render/BatchBuffer.h"
#include "render/GlProgram.h"
#include "render/InstanceBuffer.h"
#include "render/MeshCache.h"
#include "render/ProgramVariants.h"

class Camera;
class MeshRenderer;
class ParticleSystem;
class RenderWorld;
class SpriteRenderer;

class WorldPass {
 public:
  WorldPass();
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
    float pixelsPerUnit;  // at a depth of one unit
  };
  // A mesh to draw this frame: its shape on the GPU, its instance (gathered, then as uploaded), what the
  // looks need of it and the program that draws it.
  struct MeshDraw {
    GpuMesh gpu;
    std::size_t gathered, instance;
    const MeshRenderer* renderer;
    bool outlined;
    GlProgram* program;
    int detail;
  };
  struct Blended {
    int order;
    float depth;
    std::size_t sequence;
    const void* item;
    int kind;
    std::size_t mesh;  // meshes: the index into blendedMeshes_
    int key;           // what may share a draw: the shape (meshes: with its detail and program)
    bool additive;
  };
  void SetLights(const RenderWorld& world);
  // Blended round spheres shaded the same all over go to the sphere program, closed round ones to the dome.
  MeshDraw Gather(const MeshRenderer& r, const Matrix4& model, const View& v);
  // Uploads the gathered instances in drawing order.
  void UploadInstances();
  // Draws one instanced call per row of the same shape and consecutive instances, each with its program.
  void DrawRows(const std::vector<MeshDraw>& draws);
  void DrawOutlines(const View& v, const Camera& camera);
  void DrawContactShadows(const RenderWorld& world, const View& v, const Camera& camera);
  void DrawSprite(const SpriteRenderer& s, const View& v);
  void AddParticles(const ParticleSystem& ps, const View& v);
  void AddTrail(const TrailRenderer& t, const View& v);
  // Draws the batched particles or trails (shape -1) and empties the batch.
  void FlushBatch(int shape, bool additive, const View& v);

  GlProgram mesh_, even_, outline_, sphere_, dome_, domeRim_;
  ProgramVariants sprites_, batches_;
  MeshCache meshes_;
  std::unique_ptr<BatchBuffer> batch_;
  std::unique_ptr<InstanceBuffer> instances_;
  GLuint emptyVao_ = 0, sphereVao_ = 0;  // the sphere's: instances only
  // This frame's meshes: closed solid shapes (sorted by shape, the outlined first in each), flat solid
  // shapes in the world's order, blended ones; then the outlined ones, and a row of blended ones to draw.
  std::vector<MeshInstance> gathered_;
  std::vector<MeshDraw> solid_, flat_, blendedMeshes_, outlined_, row_;
  std::vector<Blended> blended_;
  std::vector<TrailPoint> trailPoints_;
};
