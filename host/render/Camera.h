#pragma once
// A perspective camera looking along its object's forward axis (+z), up along its up axis.
// Screen points are in pixels of the window, origin bottom-left, y up (as the pointer);
// viewport points run 0..1 across the window; in both, z is the distance in front of the camera.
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
  RenderWorld* world_ = nullptr;
};
