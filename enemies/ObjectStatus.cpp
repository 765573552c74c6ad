#include "enemies/ObjectStatus.h"

#include "host/scene/GameObject.h"

void ObjectStatus::OnEnable() {
  IsGetHit = false;
  Speed = Vector3(0);
  CurHP = MaxHP;
}

Routine ObjectStatus::WallCor(GameObject* wall) { return WallBounce(wall, BackSpeedCosnt); }

Routine ObjectStatus::WallBounce(GameObject* wall, float backSpeed) {
  const float push = backSpeed + 2.0f / Friction;
  // A wall turned about y runs along z, so the push goes along x; an unturned one runs along x.
  float& component = wall->transform.rotation().y == 0.0f ? Speed.z : Speed.x;
  component = component > 0 ? -push : push;
  IsGetHit = true;
  co_await WaitForSeconds{CannotMoveTimer};
  IsGetHit = false;
}
