/*
 * Searches a plain list by shape, detail and form; on a miss it builds the mesh, uploads it and
 * records its attribute layout in a new vertex array. The destructor deletes GL objects, so it
 * needs the context still current.
 */
#include "render/MeshCache.h"

#include <cstddef>

#include "render/PrimitiveMeshes.h"

MeshCache::~MeshCache() {
  for (auto& [mesh, detail, form, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
  }
}

const GpuMesh& MeshCache::Get(const Mesh& mesh, int detail, MeshForm form) {
  // Boxes and quads are the same at every level, so all levels share one entry.
  if (!HasDetails(mesh)) detail = 0;
  for (const Entry& e : meshes_)
    if (e.mesh == mesh && e.detail == detail && e.form == form) return e.gpu;
  const MeshData data = form == MeshForm::Dome      ? BuildDome(detail)
                        : form == MeshForm::DomeRim ? BuildDomeRim(detail)
                                                    : BuildPrimitive(mesh, detail);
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
  // Attributes 0 to 2; the per-instance ones start at InstanceBuffer::kFirstLocation, 3.
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsets[i]));
  }
  // Unbound, so that later index buffer bindings do not change this vertex array.
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(data.indices.size());
  meshes_.push_back({mesh, detail, form, gpu});
  // The reference points into the vector, and a later Get that adds a mesh may move it.
  return meshes_.back().gpu;
}
