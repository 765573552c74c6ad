#pragma once
// A dragon companion: it hovers at its slot's offset above and behind the hero, facing the way the hero faces,
// and while enemies are alive its breath animation calls Attack, which fires its missiles in turn.
#include <vector>

#include "host/core/Math.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Animator;

class draonEffect : public Component {
 public:
  int index = 0;
  std::vector<GameObject*> missileTemplate;
  int MissileIndex = 0;
  Transform* Player = nullptr;
  Vector3 pos{0, 5, -2};
  Animator* _ani = nullptr;

  // Hover offsets by slot, in world axes: the same side of the hero whatever its heading.
  static Vector3 SlotOffset(int slot, Vector3 fallback);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  // Fires the next missile from where the dragon is; called by the breath animation.
  void Attack();

 private:
  // Keeps "Attack" at 1 while the battle has living enemies.
  Routine AnimationCor();
};
