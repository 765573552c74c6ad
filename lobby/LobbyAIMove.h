#pragma once
// A townsperson of the lobby street: walks its route over and over, or stands, sits or leans where it is.
#include <cstdint>
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class Animator;

class LobbyAIMove : public Component {
 public:
  Animator* _ani = nullptr;
  std::vector<Vector3> Waypoints;
  std::int32_t waypointIndex = 0;
  float Speed = 1.5f;
  bool IsStand = false, IsSit = false, IsLean = false;

  void Start() override;
  void Update() override;

 private:
  bool walker() const { return !IsStand && !IsSit && !IsLean; }
};
