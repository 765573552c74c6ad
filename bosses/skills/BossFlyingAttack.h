#pragma once
// What every flying boss shot shares: it hurts the hero it touches once and stops there, or stops at what
// ends its flight (a wall, for most), showing its hit effect where it stopped. The kinds give the flight.
#include "host/scene/Component.h"

class GameObject;

class BossFlyingAttack : public Component {
 public:
  float damage = 0;
  GameObject* AttackEffect = nullptr;

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  // The hit effect where the shot is, free in the world; the shot switches off.
  void Stop();

 protected:
  explicit BossFlyingAttack(Name stopsAt = "Wall") : stopsAt_(stopsAt) {}

 private:
  Name stopsAt_;
};
