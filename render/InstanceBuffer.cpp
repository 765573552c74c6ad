/*
 * Keeps one list of per-instance data for a frame and lets many draws read from it. The order is
 * Clear, Add for each object, one Upload, then Bind before each instanced draw. Objects to be
 * drawn together must be added one after another, since a draw reads consecutive entries.
 */
#include "render/InstanceBuffer.h"

#include <cstdint>

InstanceBuffer::InstanceBuffer() {
  glGenBuffers(1, &vbo_);
  instances_.reserve(2048);
}

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &vbo_); }

std::size_t InstanceBuffer::Add(const MeshInstance& instance) {
  instances_.push_back(instance);
  return instances_.size() - 1;
}

void InstanceBuffer::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each frame, so the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
               GL_STREAM_DRAW);
}

void InstanceBuffer::Bind(std::size_t first) const {
  struct Attribute {
    GLint size;
    std::size_t offset;
  };
  // An attribute holds at most four floats, so a matrix takes one location per column. The nine
  // rows fill locations 3 to 11 in this order, which the shaders must match.
  static const Attribute kAttributes[] = {
      {4, offsetof(MeshInstance, model) + 0 * sizeof(glm::vec4)},
      {4, offsetof(MeshInstance, model) + 1 * sizeof(glm::vec4)},
      {4, offsetof(MeshInstance, model) + 2 * sizeof(glm::vec4)},
      {4, offsetof(MeshInstance, model) + 3 * sizeof(glm::vec4)},
      {3, offsetof(MeshInstance, normalMatrix) + 0 * sizeof(glm::vec3)},
      {3, offsetof(MeshInstance, normalMatrix) + 1 * sizeof(glm::vec3)},
      {3, offsetof(MeshInstance, normalMatrix) + 2 * sizeof(glm::vec3)},
      {4, offsetof(MeshInstance, color)},
      {2, offsetof(MeshInstance, look)},
  };
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The start is built into the pointers: with `first` = 10 the draw's instance 0 reads entry 10.
  // A mesh therefore needs a new Bind for every run of instances.
  const std::uintptr_t base = first * sizeof(MeshInstance);
  GLuint location = kFirstLocation;
  for (const Attribute& a : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, a.size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(base + a.offset));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
    ++location;
  }
}
