#pragma once
// Steers a body towards the player at one world unit per second; every `period` seconds it looks one unit
// ahead and, when that is blocked, sidesteps along the first of up to 12 random headings that is free.
#include "host/core/Math.h"
#include "host/physics/RaycastHit.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Rigidbody;

class PathFinder : public Component {
 public:
  static constexpr float kLookAhead = 1;
  static constexpr int kTries = 12;

  float period = 0.5f;  // seconds between decisions
  Vector3 Dir{0, 0, 0};
  Rigidbody* _rb = nullptr;
  WaitForSeconds waittime{0};
  RaycastHit hit;

  void Start() override;
  void FixedUpdate() override;

  Routine PathCor();

 private:
  void Decide();
};
