#pragma once
// Keeps the hero's health bar over the hero's head wherever the camera goes: its scripted moves, the shake,
// the chase of a charged wave.
#include "host/scene/Component.h"

class Camera;
class GameObject;

class HPMyScript : public Component {
 public:
  Camera* camera = nullptr;
  GameObject* Player = nullptr;

  // Parked off screen, so that it is never seen at a stale place before its first update.
  void OnEnable() override;
  void Start() override;
  // After the frame's camera moves and tweens, so that the bar sits on the hero in the picture being drawn.
  void LateUpdate() override;
};
