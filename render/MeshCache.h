#pragma once
// The primitive meshes on the GPU, made the first time each shape is drawn at a level of detail.
#include <epoxy/gl.h>

#include <vector>

#include "host/render/Mesh.h"

// The shape itself, or for a round sphere seen from outside its cap facing the eye and the band round the
// cap's rim (PrimitiveMeshes).
enum class MeshForm { Shape, Dome, DomeRim };

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  // The detail counts for round shapes only (see PrimitiveMeshes).
  const GpuMesh& Get(const Mesh& mesh, int detail, MeshForm form = MeshForm::Shape);

 private:
  struct Entry {
    Mesh mesh;
    int detail;
    MeshForm form;
    GpuMesh gpu;
  };
  std::vector<Entry> meshes_;
};
