#pragma once
// A strip marking that only warns: its fill grows along its local y axis over AttackReadyTimer, then it fades
// and hides. The owner's hit pieces or dash deal the damage. It stays a child of its owner.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class GameObject;

class EnemyStraightAttack : public Component {
 public:
  float AttackReadyTimer = 2;
  GameObject* ReadyEffect = nullptr;
  Color ori_color = Color::White();
  Color ori_color1 = Color::White();

  void Awake() override;
  void OnEnable() override;

  Routine AttackReadyCor();
  Routine DeActiveCor();
};
