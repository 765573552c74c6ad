#pragma once
// Plays its particle effect on real time, so it goes on while the game's time scale is 0 (a paused battle, a
// count-in, a panel over a frozen fight). The effect is moved on here, children included, and never restarted.
#include "host/scene/Component.h"

class ParticleSystem;

class ParticleAnimator : public Component {
 public:
  ParticleSystem* particle = nullptr;
  float lasttime = 0;
  float deltaTime = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
