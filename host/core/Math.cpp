#include "host/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Math {
Quaternion Euler(const Vector3& d) {
  // Ry * Rx * Rz; poses turn about one axis at a time, so the axes without a turn are left out. A first turn
  // about x or z is written as it is: the product with the identity gives the same bits (its zeros come out
  // +0 whatever the signs), at a quarter of the cost.
  if (d.y != 0) {
    Quaternion q = glm::angleAxis(d.y * Deg2Rad, Vector3(0, 1, 0));
    if (d.x != 0) q = q * glm::angleAxis(d.x * Deg2Rad, Vector3(1, 0, 0));
    if (d.z != 0) q = q * glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1));
    return q;
  }
  if (d.x != 0) {
    const Quaternion q = AboutX(d.x);
    return d.z != 0 ? q * glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1)) : q;
  }
  if (d.z != 0) {
    const float half = d.z * Deg2Rad * 0.5f;
    return {std::cos(half), 0, 0, std::sin(half)};
  }
  return {1, 0, 0, 0};
}

// Brings degrees into [0, 360): -90 becomes 270. A tiny negative angle plus 360 can round to 360
// itself, so results within about 1e-4 of a full turn become 0.
static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}

Vector3 EulerAngles(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
  // Rounding can push the sine of the pitch just past 1, where asin would give NaN.
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // Both arguments of each atan2 carry the factor cos(pitch), which cancels; near a pitch of 90
  // degrees it vanishes and leaves nothing to measure.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float len = glm::length(forward);
  // Too short a forward has no direction, so it gives the identity.
  if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
  const Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes; +z stands in, then the x axis if
  // forward lies along z as well.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target when it is within reach prevents overshooting.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// floor rounds down, so negative input wraps upwards too: Repeat(-30, 360) is 330.
float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  float d = Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

Color LerpColor(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}
}  // namespace Math
