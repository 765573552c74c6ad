#pragma once
// A linked shader program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Name.h"
#include "host/render/TransformMatrix.h"

// A uniform's name, taken only from a literal: its number is worked out while compiling, and its text (which
// lives as long as the program) is read once, when the program first looks the uniform up.
class UniformName {
 public:
  template <std::size_t N>
  consteval UniformName(const char (&text)[N]) : text_(text), name_(text) {}
  const char* text() const { return text_; }
  std::uint64_t id() const { return name_.id(); }

 private:
  const char* text_;
  Name name_;
};

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; false, with a log line naming the program, when the driver refuses. The fragment
  // shader's constants (declarations) go between its version line and its body.
  bool Build(const std::string& name, const char* vertex, const char* fragment, const std::string& constants = {});
  void Use() const { glUseProgram(id_); }

  void Set(UniformName uniform, int v);
  void Set(UniformName uniform, float v);
  void Set(UniformName uniform, Vector2 v);
  void Set(UniformName uniform, Vector3 v);
  void Set(UniformName uniform, Color c);
  void Set(UniformName uniform, const Matrix4& m);
  void Set(UniformName uniform, const glm::mat3& m);
  void Set(UniformName uniform, const Vector2* v, int count);
  void Set(UniformName uniform, const Vector3* v, int count);

 private:
  GLint Location(UniformName uniform);
  GLuint id_ = 0;
  // A program has a handful of uniforms: a short list searched by number beats hashing text at every draw.
  std::vector<std::pair<std::uint64_t, GLint>> locations_;
};
