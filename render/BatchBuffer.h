#pragma once
// Vertices gathered on the CPU each frame (particles, trails, UI particles) and drawn in one call.
#include <epoxy/gl.h>

#include <vector>

#include "host/core/Math.h"
#include "render/VertexStream.h"

struct BatchVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

class BatchBuffer {
 public:
  BatchBuffer();

  // A quad from four corners in order round it, uv (0,0) (0,1) (1,1) (1,0), as two triangles.
  void AddQuad(const Vector3 corners[4], Color color);
  void Add(const BatchVertex& v) { vertices_.push_back(v); }
  bool empty() const { return vertices_.empty(); }
  void Clear() { vertices_.clear(); }
  // Draws what was gathered as triangles (or a strip) and empties the batch.
  void Flush(GLenum mode = GL_TRIANGLES);

 private:
  VertexStream stream_;
  std::vector<BatchVertex> vertices_;
};
