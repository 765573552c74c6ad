#pragma once
// What kind of OpenGL context is current: the renderer serves desktop OpenGL 3.3 core and OpenGL ES 3.0 with
// one set of calls and shaders, and asks this where the two differ.
namespace GlContext {
// True for OpenGL ES. Told by the version text, which OpenGL ES requires to start "OpenGL ES"; asking the GL
// loader instead probes the system's libraries on every call, and programs are built all through a run.
bool Es();
}  // namespace GlContext
