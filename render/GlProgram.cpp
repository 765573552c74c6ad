/*
 * Compiles a vertex and a fragment source, links them into one program and sends uniform values to
 * it. Build passes both sources through Compile and keeps the linked program's number in id_,
 * which the other methods read. Each Set finds its location in this program, but the glUniform
 * calls write to whichever program is in use, so Use must come before Set.
 */
#include "render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "host/log/Log.h"
#include "render/GlContext.h"
#include "render/ShaderSources.h"

namespace {
GLuint Compile(const std::string& name, GLenum kind, const char* body, const std::string& constants) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the version line ahead of everything else, and the constants must be declared
  // before the body reads them.
  const char* parts[] = {ShaderSources::VersionLine(GlContext::Es()), constants.c_str(), body};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that the text is a valid empty string even when the driver
    // reports a log length of 0.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    Log::Line("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
              " does not compile: " + text.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& name, const char* vertex, const char* fragment, const std::string& constants) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, {});
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, constants);
  if (!vs || !fs) {
    // One of the two may be 0 here, which glDeleteShader ignores.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // While attached, a shader is only marked for deletion; it goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(id_, sizeof text, nullptr, text);
    Log::Line("shader " + name + " does not link: " + text);
    return false;
  }
  return true;
}

GLint GlProgram::Location(UniformName uniform) {
  for (const auto& [id, location] : locations_)
    if (id == uniform.id()) return location;
  const GLint location = glGetUniformLocation(id_, uniform.text());
  // A uniform the program does not have is kept as -1, and glUniform calls ignore that location.
  locations_.emplace_back(uniform.id(), location);
  return location;
}

void GlProgram::Set(UniformName u, int v) { glUniform1i(Location(u), v); }
void GlProgram::Set(UniformName u, float v) { glUniform1f(Location(u), v); }
void GlProgram::Set(UniformName u, Vector2 v) { glUniform2f(Location(u), v.x, v.y); }
void GlProgram::Set(UniformName u, Vector3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void GlProgram::Set(UniformName u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
void GlProgram::Set(UniformName u, const Matrix4& m) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(UniformName u, const glm::mat3& m) {
  glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
// n counts vectors, not floats.
void GlProgram::Set(UniformName u, const Vector2* v, int n) { glUniform2fv(Location(u), n, glm::value_ptr(v[0])); }
void GlProgram::Set(UniformName u, const Vector3* v, int n) { glUniform3fv(Location(u), n, glm::value_ptr(v[0])); }
