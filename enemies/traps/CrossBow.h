#pragma once
// A standing crossbow: every Timer seconds its shoot clip plays, and the clip's release event looses the
// arrow straight ahead; the arrow comes back to rest after it hits a wall or the hero. While it stands in
// the arena its navigation obstacle keeps the enemies walking around it.
#include "host/core/Math.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Animator;
class GameObject;
class NavMeshObstacle;
class Transform;

class CrossBow : public Component {
 public:
  GameObject* arrow = nullptr;  // a child at rest, with a CrossBowArrow
  Transform* arrowParent = nullptr;
  float Timer = 2;          // seconds between shots
  Vector3 oriPos{0, 0, 0};  // the arrow's local position at rest
  Animator* _ani = nullptr;
  NavMeshObstacle* obstacle = nullptr;

  // Records the arrow's place at rest; takes the animator (here or in a child) and the obstacle.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The shoot clip's release moment: the arrow leaves into the world (where it is, if still in flight).
  void CrossBowShot();
  void ArrowBack();

  Routine ObstacleCor();
  Routine ShotCor();
};
