#include "render/BatchBuffer.h"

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

void BatchBuffer::Flush(GLenum mode) {
  if (vertices_.empty()) return;
  stream_.Upload(vertices_.data(), vertices_.size() * sizeof(BatchVertex));
  glDrawArrays(mode, 0, GLsizei(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}
