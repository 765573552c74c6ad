/*
 * Puts the camera at the follow point every frame, plus any shake, unless IsCameraLock is set. The
 * two chases hold that lock while they tween the position, so that Update does not overwrite the
 * tween, and release it when the last tween completes.
 */
#include "camera/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "host/render/Camera.h"
#include "host/render/OutlineEffect.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"

void CameraMove::Awake() {
  _camera = GetComponent<Camera>();
  if (Player) vec3temp = transform->position() - Player->transform.position();
  IsCameraLock = true;
}

Vector3 CameraMove::FollowPoint() const {
  Vector3 focus = Player->transform.position();
  // With the hero at x 0 and the object at x 10 the focus is x 5. An object destroyed during the
  // chase is ignored.
  if (ChaseObj && !ChaseObj->destroyed()) focus = (focus + ChaseObj->transform.position()) * 0.5f;
  return focus + vec3temp;
}

void CameraMove::Update() {
  if (IsCameraLock || !Player) return;
  const Vector3 at = FollowPoint();
  if (shakeTimer > 0) {
    const float dt = Time::deltaTime();
    shakeTimer -= dt;
    // The last step of a shake can overshoot below zero; a negative amplitude would push towards -x.
    shakePower = std::max(0.0f, shakePower - shakePowerMinus * dt);
    // The squared sine keeps the push between 0 and shakePower, never towards -x.
    const float s = std::sin(timer_temp);
    transform->SetPosition(at + Vector3(1, 0, 0) * (shakePower * s * s));
    timer_temp += dt * static_cast<float>(vibrate);
  } else {
    transform->SetPosition(at);
  }
}

void CameraMove::CameraShake(float timer, float Power, int vib) {
  shakeTimer = timer;
  shakePower = Power;
  // Linear fade: power 2 over 0.5 s loses 4 a second. A zero timer must not be divided by.
  shakePowerMinus = timer > 0 ? Power / timer : 0;
  timer_temp = 0;
  vibrate = vib;
}

void CameraMove::ChaseObjCamera(GameObject* obj, float timer) { StartCoroutine(ChaseObjCameraCor(obj, timer)); }

Routine CameraMove::ChaseObjCameraCor(GameObject* obj, float timer) {
  ChaseObj = obj;
  co_await WaitForSeconds{timer};
  // Locked only now: during the wait Update itself follows the midpoint, and from here it would
  // fight the glide.
  IsCameraLock = true;
  ChaseObj = nullptr;
  MoveTo(transform, Player->transform.position() + vec3temp, 0.2f).OnComplete([this] { IsCameraLock = false; });
}

void CameraMove::ChaseBossCamera(GameObject* obj, float timer) { StartCoroutine(ChaseBossCameraCor(obj, timer)); }

Routine CameraMove::ChaseBossCameraCor(GameObject* obj, float timer) {
  IsCameraLock = true;
  // For a timer of 4 at normal time scale, the camera arrives after 1 s, starts back at 2 s and is
  // home at 3 s.
  MoveTo(transform, obj->transform.position() + vec3temp, timer * 0.25f).SetUpdate(true);
  co_await WaitForSeconds{timer * 0.5f};
  MoveTo(transform, Player->transform.position() + vec3temp, timer * 0.25f).OnComplete([this] {
    IsCameraLock = false;
  });
}

void CameraMove::CutScene() {
  if (cameraRotObj) cameraRotObj->transform.SetRotation(Math::Euler(0, 180, 0));
  if (!_camera) return;
  _camera->fieldOfView = 30;
  FieldOfViewTo(_camera, 15, 2).SetUpdate(true);
}

void CameraMove::CameraOriView() {
  if (cameraRotObj) RotateTo(&cameraRotObj->transform, Vector3(0), 2, RotateMode::Fast).SetUpdate(true);
  // With no camera there is no tween whose completion could release the lock, so it is released
  // here.
  if (!_camera) {
    IsCameraLock = false;
    return;
  }
  FieldOfViewTo(_camera, 30, 2).SetUpdate(true).OnComplete([this] { IsCameraLock = false; });
}

void CameraMove::DeadCamera() {
  if (_camera) FieldOfViewTo(_camera, 20, 0.5f);
  if (Outline) Outline->SetEnabled(false);
}
