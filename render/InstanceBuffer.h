#pragma once
// What differs between the meshes drawn in a frame (place, colour, look), gathered on the CPU, uploaded once
// and read by the mesh and outline shaders as per-instance attributes: all the objects of one shape in a row
// take one draw call instead of one each.
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "host/core/Math.h"
#include "host/render/TransformMatrix.h"

struct MeshInstance {
  Matrix4 model;
  glm::vec3 normalMatrix[3];  // columns
  Color color;
  Vector2 look;  // shading (0 lit, 1 unlit, 2 glowing), then the blink brightening
};

class InstanceBuffer {
 public:
  // The attribute locations of MeshInstance in the shaders, from kFirstLocation on.
  static constexpr GLuint kFirstLocation = 3;

  InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;
  ~InstanceBuffer();

  void Clear() { instances_.clear(); }
  // The instance's index for Bind.
  std::size_t Add(const MeshInstance& instance);
  // Hands this frame's instances to the driver; after it, Add waits for the next frame.
  void Upload();
  // Points a mesh's vertex array (bound) at the instances from `first` on, for an instanced draw.
  void Bind(std::size_t first) const;

 private:
  GLuint vbo_ = 0;
  std::vector<MeshInstance> instances_;
};
