#pragma once
// A perspective camera looking along its object's forward axis (+z), up along its up axis.
// Screen points are in pixels of the window, origin bottom-left, y up (as the pointer);
// viewport points run 0..1 across the window; in both, z is the distance in front of the camera.
#include <cstdint>

#include "host/core/Math.h"
#include "host/render/TransformMatrix.h"
#include "host/scene/Component.h"

class RenderWorld;

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The camera tagged "MainCamera", or else the first live camera; nullptr when there is none.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Maps the camera's frame (x right, y up, z forward) to OpenGL clip space.
  Matrix4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // What mapping a world point needs, kept while the camera's placement, field of view and the window stay
  // the same (enemy bars ask every frame).
  struct View {
    bool known = false;
    std::uint32_t version = 0;
    float fieldOfView = 0;
    int width = 0, height = 0;
    Quaternion inverseRotation{1, 0, 0, 0};
    Vector3 position{0, 0, 0};
    float tanHalfFov = 0;
    float aspect = 1;
  };
  const View& CurrentView() const;
  // Shared by both mappings, so that a screen point costs one call: health bars map one each every frame.
  static Vector3 ToViewport(const View& view, const Vector3& world);

  RenderWorld* world_ = nullptr;
  mutable View view_;
};
