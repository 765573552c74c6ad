#pragma once
// A linked shader program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "host/core/Math.h"
#include "host/render/TransformMatrix.h"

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

  void Set(const char* uniform, int v);
  void Set(const char* uniform, float v);
  void Set(const char* uniform, Vector2 v);
  void Set(const char* uniform, Vector3 v);
  void Set(const char* uniform, Color c);
  void Set(const char* uniform, const Matrix4& m);
  void Set(const char* uniform, const glm::mat3& m);
  void Set(const char* uniform, const Vector2* v, int count);
  void Set(const char* uniform, const Vector3* v, int count);

 private:
  GLint Location(const char* uniform);
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};
