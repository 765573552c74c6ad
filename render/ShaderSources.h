#pragma once
// The GLSL of the renderer. Written in the common part of GLSL 3.30 core and GLSL ES 3.00: only the
// first lines differ (VersionLine), so one source serves both kinds of context. The fragment shaders of
// sprites, batches and the UI are built per choice (ProgramVariants), which declares their constants
// kShape, kFill, kTextured and kWhole.
namespace ShaderSources {
// "#version 330 core" for desktop OpenGL; "#version 300 es" and high precision for OpenGL ES, which has no
// default precision for a fragment shader's floats (and would pick lower ones than desktop GL for the rest).
const char* VersionLine(bool es);

// Lit, unlit and glowing meshes: position, normal, smooth normal (for outlines) at locations 0, 1, 2, and
// each instance's MeshInstance from location 3 on.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Closed round spheres seen from outside: the cap facing the eye (BuildDome; kMeshFragment), and its
// outline, the band round the cap's rim (BuildDomeRim; kFlatFragment).
extern const char* const kDomeVertex;
extern const char* const kDomeRimVertex;
// The same meshes where the shading is the same all over: flat shapes, unlit and glowing ones.
extern const char* const kEvenMeshVertex;
extern const char* const kEvenMeshFragment;
// Blended spheres shaded the same all over, from each instance's model alone: no vertex buffer.
extern const char* const kSphereVertex;
extern const char* const kSphereFragment;
// The outline pass: back faces pushed out along smooth normals by a width in pixels.
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
// A quad in the world (sprite renderers, contact shadows), corners made from the vertex index.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// Batched quads and ribbons (particles, trails, UI particles): position, uv, colour at locations 0, 1, 2.
extern const char* const kBatchVertex;
extern const char* const kBatchFragment;
// UI quads in pixels, their shape, colour and fill with each vertex: shapes, fills and text.
extern const char* const kUiVertex;
extern const char* const kUiFragment;
// One triangle over the whole screen, uv 0..1 across it; the edge smoothing of the world's pixels.
extern const char* const kScreenVertex;
extern const char* const kEdgeSmoothingFragment;
}  // namespace ShaderSources
