#pragma once
// The battle camera: follows the hero at a fixed offset (or the midpoint with a chased object), shakes on
// impacts, and runs the scripted moves of a battle. Locked from creation until CameraOriView releases it.
#include "host/core/Math.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Camera;
class GameObject;
class OutlineEffect;

class CameraMove : public Component {
 public:
  OutlineEffect* Outline = nullptr;
  GameObject* Player = nullptr;
  GameObject* cameraRotObj = nullptr;
  Vector3 vec3temp{0, 0, 0};
  float shakeTimer = 0;
  float shakePower = 0;
  float shakePowerMinus = 0;
  float timer_temp = 0;
  int vibrate = 0;
  bool IsCameraLock = true;
  GameObject* ChaseObj = nullptr;

  // Measures the follow offset from where the scene put the camera.
  void Awake() override;
  void Update() override;

  // Starts a shake, replacing any in progress: it pushes towards world +x only and fades out over timer.
  void CameraShake(float timer, float Power, int vib);
  // Keeps obj in view with the hero for timer seconds, then glides back.
  void ChaseObjCamera(GameObject* obj, float timer);
  // Swings to obj (the defeated boss) and back.
  void ChaseBossCamera(GameObject* obj, float timer);
  // The opening zoom: view turned around, field of view 30 easing in to 15 on real time.
  void CutScene();
  // Back to the normal view on real time (the count-in runs at time scale 0); following starts at its end.
  void CameraOriView();
  // The zoom at the hero's death.
  void DeadCamera();

  Routine ChaseObjCameraCor(GameObject* obj, float timer);
  Routine ChaseBossCameraCor(GameObject* obj, float timer);

 private:
  Vector3 FollowPoint() const;
  Camera* _camera = nullptr;
};
