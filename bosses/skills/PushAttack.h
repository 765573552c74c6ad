#pragma once
// A push wave: it runs outward along its lane at 50 units a second; the hero it meets (unless another wave
// carries them already) is carried along to the wall and slammed into it. At the wall the wave bursts and
// goes back under its lane marking.
#include "host/scene/Component.h"

class CameraMove;
class GameObject;

class PushAttack : public Component {
 public:
  float Damage = 0;
  GameObject* AttackEffect = nullptr;
  GameObject* Parent = nullptr;
  bool IsCatch = false;
  GameObject* Player = nullptr;
  CameraMove* _camera = nullptr;

  void OnEnable() override;
  // A wave switched off while carrying (the boss died) lets the hero go.
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void LetGo();
};
