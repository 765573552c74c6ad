#pragma once
// The chain-lightning bolt. Launched by a slash hit while the hero holds the lightning buff, it flies at 60
// units a second from target to target (the nearest enemy or boss within reach, else back to the hero) and
// puts itself away after five arrivals or when nothing is left to fly to. Everything it passes through is hit
// for the hero's damage times ElectricPower.
#include <vector>

#include "host/scene/Component.h"

class ElectricBuff : public Component {
 public:
  static constexpr float kSpeed = 60;
  static constexpr float kReach = 25;
  static constexpr int kArrivals = 5;

  GameObject* HitEffect = nullptr;
  GameObject* target = nullptr;
  int count = 0;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // The next target, or none with the bolt put away.
  void ChooseTarget();
  std::vector<Collider*> nearby_;
};
