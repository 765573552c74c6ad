#pragma once
// The boss's health and SP bars, floating over the boss. The boss links itself and fills both bars.
#include "host/scene/Component.h"

class Camera;
class GameObject;

class HPBossScript : public Component {
 public:
  Camera* camera = nullptr;
  GameObject* bossObj = nullptr;

  // Parked off screen, so that it is never seen at a stale place before its first update.
  void OnEnable() override;
  void Start() override;
  void Update() override;
};
