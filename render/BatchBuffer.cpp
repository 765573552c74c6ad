/*
 * Collects vertices in a CPU array and sends them to the GPU in one draw. The constructor records
 * the vertex layout once, Add and AddQuad append, and Flush uploads, draws with the program then
 * in use and empties the array for the next round.
 */
#include "render/BatchBuffer.h"

#include <cstddef>

BatchBuffer::BatchBuffer() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Bound before the pointers are set, because the vertex array records the buffer bound at each
  // glVertexAttribPointer call.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
  glBindVertexArray(0);
  vertices_.reserve(4096);
}

BatchBuffer::~BatchBuffer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void BatchBuffer::AddQuad(const Vector3 c[4], Color color) {
  static const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // There is no index buffer, so corners 0 and 2, the shared diagonal, are stored twice: six
  // vertices a quad. This order suits GL_TRIANGLES, not a strip.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[i], uv[i], color});
}

void BatchBuffer::Flush(GLenum mode) {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each time, so the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(BatchVertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, GLsizei(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}
