#pragma once
// Vector, quaternion and colour types of the engine, with the game's rotation convention:
// yaw about +y, forward +z, right +x; Euler angles in degrees applied roll (z), then pitch (x), then yaw (y).
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Math {
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 1.0f / 57.29578f;

// Rotation from Euler degrees, in the engine's order (z, then x, then y).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler(degrees, 0, 0), bit for bit, inline for the poses that turn limbs about x alone.
inline Quaternion AboutX(float degrees) {
  if (degrees == 0) return {1, 0, 0, 0};
  const float half = degrees * Deg2Rad * 0.5f;
  return {std::cos(half), std::sin(half), 0, 0};
}
// Euler degrees of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that looks along forward with the given up.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float Repeat(float t, float length);
Color LerpColor(const Color& a, const Color& b, float t);
}  // namespace Math
