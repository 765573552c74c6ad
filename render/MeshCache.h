#pragma once
// The primitive meshes on the GPU, made the first time each shape is drawn.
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

  const GpuMesh& Get(const Mesh& mesh);

 private:
  std::vector<std::pair<Mesh, GpuMesh>> meshes_;
};
