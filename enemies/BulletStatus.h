#pragma once
// What every pooled projectile carries, and the flight they share: on each shot the blast takes the shot's
// damage, the bullet joins the controller's BulletList and lives BulletLifeTime seconds, it flies along Dir in
// its own axes, and a hero or a wall it touches bursts it into its blast.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class BulletStatus : public Component {
 public:
  Vector3 Dir{0, 0, 1};
  float Speed = 10;
  float Damage = 0;
  float BulletLifeTime = 3;

 protected:
  // On activation: the blast's damage, the flight list and the life timer.
  void Launch(GameObject* blast);
  Routine LifeCor();
  // One physics step along Dir.
  void Advance();
  // A hero or a wall: the blast is freed into the world and shown, the bullet put away.
  void Burst(Collider& other, GameObject* blast);
};
