/*
 * Judges by the current context's version text, and counts a null text as desktop.
 */
#include "render/GlContext.h"

#include <epoxy/gl.h>

#include <cstring>

namespace GlContext {
bool Es() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}
}  // namespace GlContext
