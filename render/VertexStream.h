#pragma once
// A vertex array over one buffer that is filled again each time it is drawn from: the vertices gathered on
// the CPU each frame (particles, trails, the UI).
#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>

class VertexStream {
 public:
  // Float attributes, at locations 0, 1, 2... in the order given.
  struct Attribute {
    GLint components;
    std::size_t offset;
  };
  VertexStream(GLsizei stride, std::initializer_list<Attribute> attributes);
  VertexStream(const VertexStream&) = delete;
  VertexStream& operator=(const VertexStream&) = delete;
  ~VertexStream();

  // Replaces the vertices and binds the vertex array for drawing them.
  void Upload(const void* data, std::size_t bytes);

 private:
  GLuint vao_ = 0, vbo_ = 0;
};
