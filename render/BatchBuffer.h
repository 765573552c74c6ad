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

// The band between two radii (as fractions of the half-size) round the middle of the square that AddQuad draws
// from the same corners, as `sides` quads with the square's uv, so that a round picture drawn on the square
// lands on the band the same way. The band's outer edge lies outside its radius and its inner edge inside its.
void AppendBand(std::vector<BatchVertex>& out, const Vector3 corners[4], float inner, float outer, int sides,
                Color color);

class BatchBuffer {
 public:
  BatchBuffer();

  // A quad from four corners in order round it, uv (0,0) (0,1) (1,1) (1,0), as two triangles.
  void AddQuad(const Vector3 corners[4], Color color);
  // The same square's band (AppendBand).
  void AddBand(const Vector3 corners[4], float inner, float outer, int sides, Color color) {
    AppendBand(vertices_, corners, inner, outer, sides, color);
  }
  void Add(const BatchVertex& v) { vertices_.push_back(v); }
  bool empty() const { return vertices_.empty(); }
  void Clear() { vertices_.clear(); }
  // Draws what was gathered as triangles (or a strip) and empties the batch.
  void Flush(GLenum mode = GL_TRIANGLES);

 private:
  VertexStream stream_;
  std::vector<BatchVertex> vertices_;
};
