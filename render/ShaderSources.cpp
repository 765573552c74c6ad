/*
 * Holds the GLSL bodies of the renderer's programs and the version line that goes before them.
 * GlProgram joins version line, constants and body, so the bodies here carry no version line, and
 * some fragment bodies read kShape, kFill, kTextured or kWhole without declaring them:
 * ProgramVariants writes those. Text that several shaders need sits in macros, pasted in front of
 * a body by literal joining. A vertex shader's outputs must agree with its fragment shader's
 * inputs in name, type and flat qualifier, so the two change together. Attribute locations must
 * likewise agree with the vertex layouts set up on the C++ side.
 */
#include "render/ShaderSources.h"

namespace ShaderSources {
// Both texts end in a newline, because the constants or the body are joined on directly and a
// #version directive must have its line to itself. The result is a literal, so the pointer stays
// valid for the whole run and the caller frees nothing.
const char* VersionLine(bool es) {
  // An ES fragment shader has no default precision for float, so without the second line its float
  // declarations would not compile. Its defaults for int and sampler2D are lower than highp, so
  // they are raised too. The same line heads both stages, which also keeps a uniform declared in
  // both at one precision, as ES demands: uSize is in kSpriteVertex and in kSpriteFragment.
  // Desktop GLSL needs no precision lines.
  return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
            : "#version 330 core\n";
}

// Signed-distance pictures, one per sprite shape, in p space: -1..1 each way, y up, negative inside.
// The numbers follow SpriteShape.
#define SB_SHAPES                                                                                                     \
  "const float PI = 3.14159265;\n"                                                                                    \
  "float dot2(vec2 v) { return dot(v, v); }\n"                                                                        \
  "vec2 turn(vec2 p, float a) { float c = cos(a), s = sin(a); return vec2(c * p.x - s * p.y, s * p.x + c * p.y); }\n" \
  "float sdBox(vec2 p, vec2 b) { vec2 d = abs(p) - b; return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0); }\n"      \
  "float sdRoundBox(vec2 p, vec2 b, float r) { return sdBox(p, b - vec2(r)) - r; }\n"                                 \
  "float sdSegment(vec2 p, vec2 a, vec2 b, float w) {\n"                                                              \
  "  vec2 pa = p - a, ba = b - a;\n"                                                                                  \
  "  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);\n"                                                         \
  "  return length(pa - ba * h) - w;\n"                                                                               \
  "}\n"                                                                                                               \
  "float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {\n"                                                           \
  "  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;\n"                                                                \
  "  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;\n"                                                                   \
  "  vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);\n"                                               \
  "  vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);\n"                                               \
  "  vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);\n"                                               \
  "  float s = sign(e0.x * e2.y - e0.y * e2.x);\n"                                                                    \
  "  vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),\n"                                          \
  "                   vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),\n"                                         \
  "                   vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));\n"                                         \
  "  return -sqrt(d.x) * sign(d.y);\n"                                                                                \
  "}\n"                                                                                                               \
  "float sdStar(vec2 p, float r, int n, float m) {\n"                                                                 \
  "  float an = PI / float(n), en = PI / m;\n"                                                                        \
  "  vec2 acs = vec2(cos(an), sin(an)), ecs = vec2(cos(en), sin(en));\n"                                              \
  "  // Into the first half point: four points fold by mirroring alone, with no angle to work out.\n"                 \
  "  if (n == 4) {\n"                                                                                                 \
  "    vec2 q = abs(p);\n"                                                                                            \
  "    p = vec2(q.x + q.y, abs(q.x - q.y)) * 0.70710678;\n"                                                           \
  "  } else {\n"                                                                                                      \
  "    float bn = mod(atan(p.x, p.y), 2.0 * an) - an;\n"                                                              \
  "    p = length(p) * vec2(cos(bn), abs(sin(bn)));\n"                                                                \
  "  }\n"                                                                                                             \
  "  p -= r * acs;\n"                                                                                                 \
  "  p += ecs * clamp(-dot(p, ecs), 0.0, r * acs.y / ecs.y);\n"                                                       \
  "  return length(p) * sign(p.x);\n"                                                                                 \
  "}\n"                                                                                                               \
  "float sdHeart(vec2 p) {\n"                                                                                         \
  "  p.x = abs(p.x);\n"                                                                                               \
  "  if (p.y + p.x > 1.0) return sqrt(dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;\n"                               \
  "  return sqrt(min(dot2(p - vec2(0.0, 1.0)), dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);\n"            \
  "}\n"                                                                                                               \
  "float smin(float a, float b, float k) {\n"                                                                         \
  "  float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);\n"                                                           \
  "  return mix(b, a, h) - k * h * (1.0 - h);\n"                                                                      \
  "}\n"                                                                                                               \
  "float ShapeDistance(int shape, vec2 p) {\n"                                                                        \
  "  if (shape == 1) return sdBox(p, vec2(0.98));\n"                                                                  \
  "  if (shape == 4) return length(p) - 0.97;\n"                                                                      \
  "  if (shape == 5) return abs(length(p) - 0.84) - 0.13;\n"                                                          \
  "  if (shape == 7) return sdStar(p, 0.98, 4, 3.1);\n"                                                               \
  "  if (shape == 8) return sdStar(p, 0.98, 5, 2.6);\n"                                                               \
  "  if (shape == 9) {\n"                                                                                             \
  "    float bow = abs(length(p - vec2(-0.5, 0.0)) - 0.3) - 0.12;\n"                                                  \
  "    float shaft = sdSegment(p, vec2(-0.2, 0.0), vec2(0.9, 0.0), 0.1);\n"                                           \
  "    float teeth = min(sdSegment(p, vec2(0.55, 0.0), vec2(0.55, -0.35), 0.09),\n"                                   \
  "                      sdSegment(p, vec2(0.8, 0.0), vec2(0.8, -0.3), 0.09));\n"                                     \
  "    return min(min(bow, shaft), teeth);\n"                                                                         \
  "  }\n"                                                                                                             \
  "  if (shape == 10) return sdHeart(vec2(p.x, p.y + 0.85) * 0.62) / 0.62;\n"                                         \
  "  if (shape == 11) return max(length(p) - 0.95, -(abs(length(p) - 0.66) - 0.06));\n"                               \
  "  if (shape == 12) {\n"                                                                                            \
  "    vec2 q = turn(p, 0.785398);\n"                                                                                 \
  "    float blade = min(sdSegment(q, vec2(0.0, -0.3), vec2(0.0, 0.8), 0.1),\n"                                       \
  "                      sdTriangle(q, vec2(-0.1, 0.78), vec2(0.1, 0.78), vec2(0.0, 1.05)));\n"                       \
  "    float guard = sdRoundBox(q - vec2(0.0, -0.35), vec2(0.38, 0.07), 0.04);\n"                                     \
  "    float grip = min(sdSegment(q, vec2(0.0, -0.4), vec2(0.0, -0.75), 0.065), length(q - vec2(0.0, -0.85)) - "      \
  "0.1);\n"                                                                                                           \
  "    return min(min(blade, guard), grip);\n"                                                                        \
  "  }\n"                                                                                                             \
  "  if (shape == 13) return min(sdRoundBox(p - vec2(0.0, 0.3), vec2(0.75, 0.55), 0.12),\n"                           \
  "                              sdTriangle(p, vec2(-0.75, -0.1), vec2(0.75, -0.1), vec2(0.0, -0.97)));\n"            \
  "  if (shape == 14) return min(sdTriangle(p, vec2(0.3, 0.97), vec2(-0.5, -0.12), vec2(0.12, -0.12)),\n"             \
  "                              sdTriangle(p, vec2(-0.12, 0.12), vec2(0.5, 0.12), vec2(-0.3, -0.97)));\n"            \
  "  if (shape == 15) return smin(length(p - vec2(0.0, -0.35)) - 0.58,\n"                                             \
  "                               sdTriangle(p, vec2(-0.5, -0.2), vec2(0.5, -0.2), vec2(0.08, 0.97)), 0.2);\n"        \
  "  if (shape == 16 || shape == 17) {\n"                                                                             \
  "    vec2 q = shape == 17 ? turn(p, 0.785398) * 1.1 : p;\n"                                                         \
  "    return min(sdRoundBox(q, vec2(0.3, 0.9), 0.08), sdRoundBox(q, vec2(0.9, 0.3), 0.08));\n"                       \
  "  }\n"                                                                                                             \
  "  if (shape == 18) return min(sdSegment(p, vec2(-0.7, 0.05), vec2(-0.2, -0.5), 0.15),\n"                           \
  "                              sdSegment(p, vec2(-0.2, -0.5), vec2(0.75, 0.6), 0.15));\n"                           \
  "  if (shape == 19) return min(sdTriangle(p, vec2(-0.75, 0.0), vec2(0.75, 0.0), vec2(0.0, 0.95)),\n"                \
  "                              sdBox(p - vec2(0.0, -0.45), vec2(0.25, 0.5)));\n"                                    \
  "  if (shape == 20) return sdTriangle(p, vec2(-0.95, -0.85), vec2(0.95, -0.85), vec2(0.0, 0.9));\n"                 \
  "  if (shape == 21) return (abs(p.x) / 0.75 + abs(p.y) - 0.97) * 0.6;\n"                                            \
  "  if (shape == 22) {\n"                                                                                            \
  "    float r = length(p);\n"                                                                                        \
  "    float rim = 0.72 + 0.16 * clamp(cos(atan(p.y, p.x) * 8.0) * 2.5, -1.0, 1.0);\n"                                \
  "    return max(r - rim, -(r - 0.28));\n"                                                                           \
  "  }\n"                                                                                                             \
  "  if (shape == 23) return max(sdStar(p, 0.97, 4, 2.8), -(length(p) - 0.16));\n"                                    \
  "  if (shape == 24 || shape == 25) {\n"                                                                             \
  "    float body = sdRoundBox(p - vec2(0.0, -0.3), vec2(0.78, 0.52), 0.06);\n"                                       \
  "    float lid = shape == 24 ? sdRoundBox(p - vec2(0.0, 0.42), vec2(0.9, 0.16), 0.05)\n"                            \
  "                            : sdRoundBox(turn(p - vec2(-0.3, 0.6), -0.45), vec2(0.9, 0.16), 0.05);\n"              \
  "    return max(min(body, lid), -(abs(p.x) - 0.05));\n"                                                             \
  "  }\n"                                                                                                             \
  "  if (shape == 26) {\n"                                                                                            \
  "    vec2 q = p - vec2(0.0, 0.2);\n"                                                                                \
  "    float shackle = max(abs(length(q) - 0.45) - 0.11, -q.y);\n"                                                    \
  "    float legs = min(sdSegment(p, vec2(-0.45, 0.2), vec2(-0.45, -0.1), 0.11),\n"                                   \
  "                     sdSegment(p, vec2(0.45, 0.2), vec2(0.45, -0.1), 0.11));\n"                                    \
  "    float body = sdRoundBox(p - vec2(0.0, -0.35), vec2(0.72, 0.55), 0.1);\n"                                       \
  "    return max(min(body, min(shackle, legs)), -(length(p - vec2(0.0, -0.3)) - 0.13));\n"                           \
  "  }\n"                                                                                                             \
  "  if (shape == 27) return sdTriangle(p, vec2(-0.6, -0.8), vec2(-0.6, 0.8), vec2(0.85, 0.0));\n"                    \
  "  if (shape == 28) {\n"                                                                                            \
  "    float limb = max(abs(length(p - vec2(-0.75, 0.0)) - 1.15) - 0.08, abs(p.y) - 0.85);\n"                         \
  "    float cord = sdSegment(p, vec2(0.025, 0.85), vec2(0.025, -0.85), 0.025);\n"                                    \
  "    float arrow = min(sdSegment(p, vec2(-0.2, 0.0), vec2(0.75, 0.0), 0.04),\n"                                     \
  "                      sdTriangle(p, vec2(0.6, 0.15), vec2(0.6, -0.15), vec2(0.97, 0.0)));\n"                       \
  "    return min(min(limb, cord), arrow);\n"                                                                         \
  "  }\n"                                                                                                             \
  "  if (shape == 29) return min(sdTriangle(p, vec2(-0.55, -0.45), vec2(0.55, -0.45), vec2(0.2, 0.97)),\n"            \
  "                              sdRoundBox(p - vec2(0.0, -0.55), vec2(0.95, 0.13), 0.1));\n"                         \
  "  if (shape == 30) return min(sdSegment(p, vec2(-0.8, -0.8), vec2(0.45, 0.45), 0.06),\n"                           \
  "                              sdTriangle(p, vec2(0.95, 0.95), vec2(0.25, 0.6), vec2(0.6, 0.25)));\n"               \
  "  return -1.0;\n"                                                                                                  \
  "}\n"                                                                                                               \
  "float EdgeCoverage(float d) { return clamp(0.5 - d / max(fwidth(d), 1e-5), 0.0, 1.0); }\n"                         \
  "// How much of a pixel the shape covers; size is the quad's size (pixels in the UI), radius the\n"                 \
  "// corner radius of panels in the same unit.\n"                                                                    \
  "float ShapeCoverage(int shape, vec2 uv, vec2 size, float radius) {\n"                                              \
  "  if (shape == 0) return 1.0;\n"                                                                                   \
  "  vec2 p = uv * 2.0 - 1.0;\n"                                                                                      \
  "  if (shape == 6) return pow(max(0.0, 1.0 - length(p)), 1.6);\n"                                                   \
  "  if (shape == 31) {\n"                                                                                            \
  "    float d = sdRoundBox((uv - 0.5) * size, size * 0.5, 0.0);\n"                                                   \
  "    return pow(clamp(1.0 + d / (0.32 * min(size.x, size.y)), 0.0, 1.0), 2.0);\n"                                   \
  "  }\n"                                                                                                             \
  "  if (shape == 2 || shape == 3) {\n"                                                                               \
  "    vec2 q = (uv - 0.5) * size;\n"                                                                                 \
  "    float d = sdRoundBox(q, size * 0.5, min(radius, 0.5 * min(size.x, size.y)));\n"                                \
  "    if (shape == 3) {\n"                                                                                           \
  "      float t = max(0.04 * min(size.x, size.y), fwidth(q.x));\n"                                                   \
  "      d = abs(d + t) - t;\n"                                                                                       \
  "    }\n"                                                                                                           \
  "    return EdgeCoverage(d);\n"                                                                                     \
  "  }\n"                                                                                                             \
  "  return EdgeCoverage(ShapeDistance(shape, p));\n"                                                                 \
  "}\n"

// Per instance (InstanceBuffer): the model matrix at 3-6, the normal matrix at 7-9, colour 10, look 11.
#define SB_INSTANCE                               \
  "layout(location = 3) in mat4 aModel;\n"        \
  "layout(location = 7) in mat3 aNormalMatrix;\n" \
  "layout(location = 10) in vec4 aColor;\n"       \
  "layout(location = 11) in vec2 aLook;\n"

// Shading (look.x): 0 lit (ambient, a soft sky term and up to two directional lights), 1 unlit, 2 glowing;
// look.y the blink channel, lit up towards white.
#define SB_LIGHTING                                                                             \
  "uniform vec3 uAmbient;\n"                                                                    \
  "uniform int uLightCount;\n"                                                                  \
  "uniform vec3 uLightDirection[2];\n"                                                          \
  "uniform vec3 uLightColor[2];\n"                                                              \
  "vec3 Shade(vec3 c, vec3 n, vec2 look) {\n"                                                   \
  "  if (look.x >= 0.5) return c;\n"                                                            \
  "  vec3 light = uAmbient * (0.85 + 0.3 * n.y);\n"                                             \
  "  for (int i = 0; i < 2; ++i)\n"                                                             \
  "    if (i < uLightCount) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);\n" \
  "  return mix(c * light, vec3(1.0), clamp(look.y, 0.0, 1.0) * 0.65);\n"                       \
  "}\n"

// A lit closed shape: its light is worked out at each vertex and blended across the triangles, so that a
// software rasteriser only passes a colour on per pixel. The light has no highlights and the shapes are
// round to under a pixel, so the blend reads as the per-pixel shading did. Only the outer side is drawn.
const char* const kMeshVertex = SB_INSTANCE SB_LIGHTING R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = vec4(Shade(aColor.rgb, normalize(aNormalMatrix * aNormal), aLook), aColor.a);
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Draws what kMeshVertex and kDomeVertex light. The colour arrives blended between the triangle's
// three vertices, so vColor must not be flat here or there. Nothing is clamped on the way: light
// can add up to more than 1, and such values are blended across the triangle as they are. With an
// ambient of 0.4 and one light of 1.0 shining straight down on a normal that points up, Shade
// multiplies the colour by 0.4 * (0.85 + 0.3) + 1.0 = 1.46. Alpha is the instance's own and passes
// through unchanged, so what it does depends on the blending set for the draw.
const char* const kMeshFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A round sphere (aModel scales it the same every way) as its cap facing the eye, from a BuildDome or
// BuildDomeRim position: the cap's rim is where the eye's lines touch the sphere, so its corners lie on the
// true outline. The way round starts from the camera's up (uEyeUp), so that the corners keep still on
// the screen as the sphere moves.
#define SB_DOME                                                          \
  "uniform vec3 uEye;\n"                                                 \
  "uniform vec3 uEyeUp;\n"                                               \
  "vec3 CapNormal(vec3 at) {\n"                                          \
  "  vec3 toEye = uEye - aModel[3].xyz;\n"                               \
  "  float distance = length(toEye);\n"                                  \
  "  toEye /= distance;\n"                                               \
  "  vec3 side = normalize(cross(uEyeUp, toEye));\n"                     \
  "  vec3 up = cross(toEye, side);\n"                                    \
  "  float phi = at.z * acos(0.5 * length(aModel[0].xyz) / distance);\n" \
  "  return cos(phi) * toEye + sin(phi) * (at.x * side + at.y * up);\n"  \
  "}\n"                                                                  \
  "vec4 OnSphere(vec3 n) { return vec4(aModel[3].xyz + 0.5 * length(aModel[0].xyz) * n, 1.0); }\n"

// The cap of a closed round sphere, lit per vertex like kMeshVertex (kMeshFragment draws it): a sphere
// mesh's far half costs the vertex work and its near half many more small triangles.
const char* const kDomeVertex = SB_INSTANCE SB_LIGHTING SB_DOME R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vec3 n = CapNormal(aPosition);
  vColor = vec4(Shade(aColor.rgb, n, aLook), aColor.a);
  gl_Position = uViewProjection * OnSphere(n);
}
)";

// A dome's outline (kFlatFragment draws it): the band from its rim out by the width, pushed as
// kOutlineVertex pushes a hull, at the rim's depth. Only the band is filled, not the whole hull behind
// the sphere.
const char* const kDomeRimVertex = SB_INSTANCE SB_DOME R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
  vec3 n = CapNormal(vec3(aPosition.xy, 1.0));
  vec4 clip = uViewProjection * OnSphere(n);
  vec2 dir = (uViewProjection * vec4(n, 0.0)).xy;
  float len = length(dir);
  if (len > 1e-6) clip.xy += aPosition.z * dir / len * uWidth * 2.0 / uViewport * clip.w;
  gl_Position = clip;
}
)";

// A mesh whose shading is the same all over (a flat shape has one normal; unlit and glowing ones ignore
// it): shaded once a vertex, so that its pixels only take the colour. A flat shape is lit on the side it
// shows, told as the rasteriser tells facing: a mirroring model turns its winding round.
const char* const kEvenMeshVertex = SB_INSTANCE SB_LIGHTING R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform vec3 uEye;
flat out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(aNormalMatrix * aNormal);
  if (dot(n, uEye - world.xyz) * determinant(mat3(aModel)) < 0.0) n = -n;
  vColor = vec4(Shade(aColor.rgb, n, aLook), aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Pairs with kEvenMeshVertex and differs from kMeshFragment in the flat qualifier alone, which
// both stages must share. Flat takes the colour of one vertex of the triangle and blends nothing,
// so it is right only where the three agree. They do on a flat shape: its vertices share a normal
// and a plane, so the facing test in the vertex shader gives the same answer at each. They do on
// unlit and glowing meshes as well, where Shade returns the colour before it reaches the light or
// the blink. A lit curved mesh drawn with this would show facets.
const char* const kEvenMeshFragment = R"(
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A sphere as a square facing the eye through its centre, just wide enough for its outline; the fragments
// find where their ray meets the sphere, for its depth, and drop the corners the ray misses. The ray is the
// eye's to the square's point, unnormalised, and the meeting point's clip depth is found along the line from
// the eye's clip position to the square point's, as both interpolate exactly across the square.
const char* const kSphereVertex = SB_INSTANCE R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vRay;
out vec2 vClip;
flat out float vOutside;  // how far the eye is outside the sphere, squared
flat out vec3 vFromCentre;
flat out vec4 vColor;
void main() {
  const int corner[6] = int[6](0, 1, 2, 0, 2, 3);
  const vec2 at[4] = vec2[4](vec2(-1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0), vec2(1.0, -1.0));
  vec3 centre = aModel[3].xyz;
  float radius = 0.5 * length(aModel[0].xyz);
  vec3 toEye = uEye - centre;
  float distance = length(toEye);
  toEye /= distance;
  vec3 side = normalize(cross(abs(toEye.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), toEye));
  vec3 up = cross(side, toEye);
  float reach = radius * distance / sqrt(distance * distance - radius * radius);
  vec2 c = at[corner[gl_VertexID]];
  vec3 point = centre + (side * c.x + up * c.y) * reach;
  vRay = point - uEye;
  vFromCentre = uEye - centre;
  vOutside = dot(vFromCentre, vFromCentre) - radius * radius;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(point, 1.0);
  vClip = gl_Position.zw;
}
)";

// Solves for t where uEye + t * vRay lies on the sphere: a * t * t + 2 * b * t + vOutside = 0.
// With the 2 taken out, h is the discriminant and (-b - sqrt(h)) / a the nearer meeting. An eye 5
// from the centre of a sphere of radius 1, looking at the centre, has a = 25, b = -25, vOutside =
// 24, so h = 625 - 600 = 25 and t = 20 / 25 = 0.8, which is 4 from the eye. uEyeClip must hold the
// eye's clip z and w, in that order, from the same uViewProjection. The last step assumes the
// default depth range, 0 to 1.
const char* const kSphereFragment = R"(
in vec3 vRay;
in vec2 vClip;
flat in float vOutside;
flat in vec3 vFromCentre;
flat in vec4 vColor;
uniform vec2 uEyeClip;
out vec4 fragColor;
void main() {
  float a = dot(vRay, vRay), b = dot(vFromCentre, vRay);
  float h = b * b - a * vOutside;
  if (h < 0.0) discard;
  vec2 clip = mix(uEyeClip, vClip, (-b - sqrt(h)) / a);
  gl_FragDepth = 0.5 + 0.5 * clip.x / clip.y;
  fragColor = vColor;
}
)";

// Pushes each vertex outwards on the screen by uWidth pixels. The viewport is 2 units across after
// the divide by w, so a pixel is 2 / uViewport, and multiplying by clip.w cancels that divide to
// keep the width the same at any distance: 3 pixels in a viewport 1200 wide are 0.005, added as
// 0.05 where w is 10. The direction has w = 0 so that translation plays no part. Where it has no
// length on the screen the vertex stays put, which avoids dividing by zero. The three vertices at
// a box's corner share one aSmooth, so they move together. Depth is unchanged.
const char* const kOutlineVertex = SB_INSTANCE R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aSmooth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
  vec4 clip = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vec2 dir = (uViewProjection * vec4(mat3(aModel) * aSmooth, 0.0)).xy;
  float len = length(dir);
  if (len > 1e-6) clip.xy += dir / len * uWidth * 2.0 / uViewport * clip.w;
  gl_Position = clip;
}
)";

// Colours outlines, from kOutlineVertex and kDomeRimVertex alike. It reads nothing from the vertex
// stage, so it links with either. The colour is a uniform and so is one for the whole draw call:
// the instances' aColor and aLook do not reach it, and instances that need different outline
// colours must go in separate draws with uColor set between them.
const char* const kFlatFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Makes its square from gl_VertexID with no vertex attributes, so the draw must be six vertices as
// triangles, starting at 0; a higher number would read past the table. Vertices 0 to 2 take
// corners (0,0), (0,1), (1,1) and 3 to 5 take (0,0), (1,1), (1,0). The square is centred on the
// model's origin: with uSize (2, 1), corner (0,0) lands at (-1, -0.5). uFlip is 0 or 1 for each
// axis and mirrors the picture, not the square: with (1, 0), the top left corner stays where it is
// but takes uv (1,1).
const char* const kSpriteVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uSize;
uniform vec2 uFlip;
out vec2 vUv;
void main() {
  const int corner[6] = int[6](0, 1, 2, 0, 2, 3);
  const vec2 uv[4] = vec2[4](vec2(0.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0), vec2(1.0, 0.0));
  vec2 c = uv[corner[gl_VertexID]];
  vUv = mix(c, vec2(1.0) - c, uFlip);
  gl_Position = uViewProjection * (uModel * vec4((c - 0.5) * uSize, 0.0, 1.0));
}
)";

// The coverage scales alpha and leaves the colour alone, so blending must weigh the colour by
// source alpha. uSize is in the model's units here, not pixels, which works because EdgeCoverage
// divides the distance by its change per pixel: a point on the edge gets 0.5, half a pixel inside
// 1, half a pixel outside 0. The last argument rounds a panel's corners by a quarter of the
// shorter side, 0.5 for a 4 by 2 sprite. Apart from the panels and shape 31, shapes ignore uSize
// and stretch with the square. Discarded pixels write no depth either.
const char* const kSpriteFragment = SB_SHAPES R"(
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uSize;
out vec4 fragColor;
void main() {
  float a = ShapeCoverage(kShape, vUv, uSize, 0.25 * min(uSize.x, uSize.y));
  if (a <= 0.0) discard;
  fragColor = vec4(uColor.rgb, uColor.a * a);
}
)";

// Takes positions already placed in the world, so there is no model matrix and one call can draw
// quads from many objects. Locations 0 to 2 follow the order of BatchVertex: position, uv, colour.
// The mesh shaders use 1 and 2 for normals, so a vertex array made for one kind does not fit the
// other. The colour belongs to the vertex and is blended, so it can fade along a ribbon. There
// uv.y must run across the width, as kBatchFragment softens by it: at 0.225 from an edge the alpha
// is halved, and from 0.45 inwards it is full.
const char* const kBatchVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// kShape < 0: a ribbon, soft towards both long edges.
const char* const kBatchFragment = SB_SHAPES R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float a = kShape < 0 ? smoothstep(0.0, 0.45, min(vUv.y, 1.0 - vUv.y)) : ShapeCoverage(kShape, vUv, vec2(1.0), 0.25);
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Quads in window pixels, drawn many to a call: what the fragment shader needs of each quad comes with its
// vertices, the same on all four (flat).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSize;
layout(location = 4) in vec4 aShape;
uniform vec2 uViewport;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vSize;
flat out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSize = aSize;
  vShape = aShape;
  gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: corner radius, fill amount, fill origin, 1 for clockwise. kFill: 0 whole, 1 horizontal,
// 2 vertical, 3 radial. kTextured: the coverage of a text on its page, vUv its place there. kWhole: a
// rectangle on whole pixels, covering each of its pixels.
const char* const kUiFragment = SB_SHAPES R"(
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vSize;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
bool FillKeeps(vec2 uv) {
  float f = vShape.y;
  if (kFill == 0 || f >= 1.0) return true;
  if (f <= 0.0) return false;
  int origin = int(vShape.z);
  if (kFill == 1) return origin == 0 ? uv.x <= f : uv.x >= 1.0 - f;
  if (kFill == 2) return origin == 0 ? uv.y <= f : uv.y >= 1.0 - f;
  vec2 d = uv - 0.5;
  vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0)
             : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
  float ccw = atan(start.x * d.y - start.y * d.x, dot(start, d));
  float a = vShape.w > 0.5 ? -ccw : ccw;
  if (a < 0.0) a += 2.0 * PI;
  return a <= f * 2.0 * PI;
}
void main() {
  if (!FillKeeps(vUv)) discard;
  float a = kTextured   ? texture(uTexture, vUv).r
            : kWhole      ? 1.0
            : kShape == 0 ? EdgeCoverage(sdBox((vUv - 0.5) * vSize, 0.5 * vSize))
                          : ShapeCoverage(kShape, vUv, vSize, vShape.x);
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";
// Covers the viewport with one triangle made from gl_VertexID, so it needs a draw of three
// vertices and no attributes. The corners are (-1,-1), (3,-1) and (-1,3) with uv (0,0), (2,0) and
// (0,2); the viewport's top right corner (1,1) lies on the long side, where uv is (1,1). What
// hangs over is clipped, so uv stays within 0 to 1, and no diagonal runs through the picture for
// pixels to be shaded along twice. Its depth is the middle of the range, so a depth test left on
// could reject it. kEdgeSmoothingFragment reads by both vUv and gl_FragCoord, which agree only
// when the viewport starts at (0,0) and has the texture's size.
const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Edges are where a pixel's brightness differs from its diagonal neighbours'; the colour is blended along
// the edge's direction (found from the neighbours' differences) by up to a few pixels, and the wider blend
// kept only while it stays within the neighbourhood's brightness, so thin lines are not washed out. The
// neighbours' brightness is the average of the 2x2 pixels at each corner, summed from the 3x3 pixels read
// unfiltered: a software rasteriser reads nine pixels faster than it filters four. The texture has one
// level, so every filtered tap names it: it then works out no level per pixel.
const char* const kEdgeSmoothingFragment = R"(
in vec2 vUv;
uniform sampler2D uWorld;
uniform vec2 uTexel;
out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kSpan = 4.0;
ivec2 centre, last;
float Luma(int x, int y) { return dot(texelFetch(uWorld, clamp(centre + ivec2(x, y), ivec2(0), last), 0).rgb, kLuma); }
void main() {
  centre = ivec2(gl_FragCoord.xy);
  last = textureSize(uWorld, 0) - 1;
  vec3 m = texelFetch(uWorld, centre, 0).rgb;
  float lm = dot(m, kLuma);
  float n = Luma(0, 1), s = Luma(0, -1), w = Luma(-1, 0), e = Luma(1, 0);
  float nw = 0.25 * (Luma(-1, 1) + n + w + lm);
  float ne = 0.25 * (Luma(1, 1) + n + e + lm);
  float sw = 0.25 * (Luma(-1, -1) + s + w + lm);
  float se = 0.25 * (Luma(1, -1) + s + e + lm);
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.25 * (1.0 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-kSpan), vec2(kSpan)) * uTexel;
  vec3 a = 0.5 * (textureLod(uWorld, vUv + dir * (1.0 / 3.0 - 0.5), 0.0).rgb + textureLod(uWorld, vUv + dir * (2.0 / 3.0 - 0.5), 0.0).rgb);
  vec3 b = a * 0.5 + 0.25 * (textureLod(uWorld, vUv - dir * 0.5, 0.0).rgb + textureLod(uWorld, vUv + dir * 0.5, 0.0).rgb);
  float lb = dot(b, kLuma);
  fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";
#undef SB_SHAPES
#undef SB_INSTANCE
#undef SB_LIGHTING
#undef SB_DOME
}  // namespace ShaderSources
