/*
 * Gathers coloured, textured triangles in memory and draws them with one call per flush; quads and
 * band sides take six vertices each, so they need GL_TRIANGLES as the mode.
 */
#include "render/BatchBuffer.h"

#include <cmath>
#include <cstddef>

BatchBuffer::BatchBuffer()
    : stream_(
          sizeof(BatchVertex),
          {{3, offsetof(BatchVertex, position)}, {2, offsetof(BatchVertex, uv)}, {4, offsetof(BatchVertex, color)}}) {
  vertices_.reserve(4096);
}

void BatchBuffer::AddQuad(const Vector3 c[4], Color color) {
  static const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[i], uv[i], color});
}

// Radii count in half-extents of the quad, so 1 touches its edges; c[1] and c[3] are the
// neighbours of c[0]. It takes at least 3 sides, as the cosine below is about 0 for 2.
void AppendBand(std::vector<BatchVertex>& out, const Vector3 c[4], float inner, float outer, int sides, Color color) {
  const Vector3 centre = (c[0] + c[2]) * 0.5f, across = (c[3] - c[0]) * 0.5f, up = (c[1] - c[0]) * 0.5f;
  constexpr float kTurn = 6.28318531f;
  // Out to the corners of the polygon whose sides touch the outer circle.
  const float reach = outer / std::cos(kTurn / float(2 * sides));
  // With 4 sides and outer 1, reach is about 1.41, so uv runs past 1, to about 1.21.
  auto at = [&](float angle, float radius) {
    const Vector2 p(std::cos(angle) * radius, std::sin(angle) * radius);
    return BatchVertex{centre + across * p.x + up * p.y, p * 0.5f + Vector2(0.5f), color};
  };
  for (int i = 0; i < sides; ++i) {
    const float a0 = kTurn * float(i) / float(sides), a1 = kTurn * float(i + 1) / float(sides);
    const BatchVertex in0 = at(a0, inner), out0 = at(a0, reach), out1 = at(a1, reach), in1 = at(a1, inner);
    for (const BatchVertex& v : {in0, out0, out1, in0, out1, in1}) out.push_back(v);
  }
}

void BatchBuffer::Flush(GLenum mode) {
  if (vertices_.empty()) return;
  stream_.Upload(vertices_.data(), vertices_.size() * sizeof(BatchVertex));
  glDrawArrays(mode, 0, GLsizei(vertices_.size()));
  glBindVertexArray(0);
  // The capacity stays for the next batch.
  vertices_.clear();
}
