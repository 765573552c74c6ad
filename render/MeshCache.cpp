#include "render/MeshCache.h"

#include <cstddef>

#include "render/PrimitiveMeshes.h"

MeshCache::~MeshCache() {
  for (auto& [mesh, detail, dome, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
  }
}

const GpuMesh* MeshCache::Find(const Entry& key) const {
  for (const Entry& e : meshes_)
    if (e.mesh == key.mesh && e.detail == key.detail && e.dome == key.dome) return &e.gpu;
  return nullptr;
}

const GpuMesh& MeshCache::Get(const Mesh& mesh, int detail) {
  const Entry key{mesh, HasDetails(mesh) ? detail : 0, false, {}};
  if (const GpuMesh* gpu = Find(key)) return *gpu;
  return Add(key, BuildPrimitive(mesh, key.detail));
}

const GpuMesh& MeshCache::GetDome(int detail) {
  const Entry key{Mesh::Primitive(PrimitiveType::Sphere), detail, true, {}};
  if (const GpuMesh* gpu = Find(key)) return *gpu;
  return Add(key, BuildDome(detail));
}

const GpuMesh& MeshCache::Add(const Entry& key, const MeshData& data) {
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  const std::size_t offsets[3] = {offsetof(MeshVertex, position), offsetof(MeshVertex, normal),
                                  offsetof(MeshVertex, smooth)};
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsets[i]));
  }
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(data.indices.size());
  Entry entry = key;
  entry.gpu = gpu;
  meshes_.push_back(entry);
  return meshes_.back().gpu;
}
