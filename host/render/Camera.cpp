/*
 * Maps points between world, viewport and window pixels for a perspective camera. World points go
 * through a cached view, rebuilt when the transform's version, the field of view or the window
 * size changes; the way back works from the live values instead. Enabled cameras are listed in the
 * current render world, where the main camera is looked up.
 */
#include "host/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "host/core/Engine.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"

Camera* Camera::main() {
  const auto& cameras = RenderWorld::Current().cameras;
  for (Camera* c : cameras)
    if (c->gameObject->CompareTag("MainCamera")) return c;
  // Reading items() first closes the holes that disabled cameras left, so the front entry is never
  // null.
  return cameras.empty() ? nullptr : cameras.items().front();
}

int Camera::pixelWidth() const { return Engine::Current().screen.width; }
int Camera::pixelHeight() const { return Engine::Current().screen.height; }
// A window of zero height gives 1 instead of a division by zero.
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

Matrix4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

const Camera::View& Camera::CurrentView() const {
  const std::uint32_t version = transform->worldVersion();
  const ScreenState& screen = Engine::Current().screen;
  // The aspect needs no check of its own, as it follows from the width and height.
  if (view_.known && view_.version == version && view_.fieldOfView == fieldOfView && view_.width == screen.width &&
      view_.height == screen.height)
    return view_;
  view_.known = true;
  view_.version = version;
  view_.fieldOfView = fieldOfView;
  view_.width = screen.width;
  view_.height = screen.height;
  // The camera is rigid: undoing its turn is cheaper than inverting its matrix.
  view_.inverseRotation = glm::inverse(transform->rotation());
  view_.position = transform->position();
  view_.tanHalfFov = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  view_.aspect = aspect();
  return view_;
}

Vector3 Camera::ToViewport(const View& view, const Vector3& world) {
  const Vector3 v = view.inverseRotation * (world - view.position);
  const float t = view.tanHalfFov;
  // In the camera's own plane the divisions below would blow up, so the point maps to the centre.
  if (std::fabs(v.z) < 1e-6f) return {0.5f, 0.5f, v.z};
  // At 60 degrees t is about 0.577: a point 10 ahead and 5.77 up gets ndcY 1, the top edge. Behind
  // the camera z is negative, which mirrors x and y, so callers must check z.
  const float ndcX = v.x / (v.z * t * view.aspect);
  const float ndcY = v.y / (v.z * t);
  return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, v.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return ToViewport(CurrentView(), world); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
  const float t = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  // Undoes ToViewport: p.z scales the offsets, so a depth of 0 gives the camera's position.
  const Vector3 local{(p.x * 2 - 1) * p.z * t * aspect(), (p.y * 2 - 1) * p.z * t, p.z};
  return Vector3(RigidWorldMatrix(*transform) * Vector4(local, 1));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const View& view = CurrentView();
  const Vector3 v = ToViewport(view, world);
  return {v.x * float(view.width), v.y * float(view.height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
  world_ = &RenderWorld::Current();
  world_->cameras.Add(this);
}

void Camera::OnDisable() {
  if (world_) world_->cameras.Remove(this);
}
