#pragma once
// The primitive meshes on the GPU, made the first time each shape is drawn at a level of detail.
#include <epoxy/gl.h>

#include <vector>

#include "host/render/Mesh.h"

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
  const GpuMesh& Get(const Mesh& mesh, int detail);

 private:
  struct Entry {
    Mesh mesh;
    int detail;
    GpuMesh gpu;
  };
  std::vector<Entry> meshes_;
};
