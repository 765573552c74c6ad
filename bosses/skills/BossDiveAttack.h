#pragma once
// A boss shot that dives from high above onto its marking: it falls along Dir at Speed (world units per second
// per unit of Dir) until its height reaches LandHeight, then lands once: its landing effect on the ground below
// it, a camera shake, and its collider open so that the hero under it is hurt once. What follows the landing
// is the kind's.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Camera;
class Collider;
class GameObject;

class BossDiveAttack : public Component {
 public:
  GameObject* AttackEffect = nullptr;
  Collider* _col = nullptr;
  float Damage = 0;
  Vector3 Dir{1, -1.7320508f, 0};
  bool IsLand = false;
  Camera* camera = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  struct Shake {
    float timer, power;
    int vib;
  };
  BossDiveAttack(float speed, float landHeight, Shake shake) : speed_(speed), landHeight_(landHeight), shake_(shake) {}
  virtual void Landed() = 0;

 private:
  void Land();

  float speed_;
  float landHeight_;
  Shake shake_;
};
