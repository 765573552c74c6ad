#pragma once
// A dragon's homing missile: it chases the first enemy of the battle's list at one unit per physics step and
// bursts on an enemy, a boss or a wall, leaving its trails to fade where it burst. It vanishes without a burst
// when its target is gone.
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class dragonMissile : public Component {
 public:
  static constexpr float kStep = 1;  // world units per physics step

  GameObject* Target = nullptr;
  GameObject* effect = nullptr;
  Vector3 Dir{0, 0, 0};
  std::vector<GameObject*> Trail;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Explode();
};
