#pragma once
// A boss shot that hops onto its marking: up to height 20 and down to the ground over its flight time while it
// slides across to the goal, landing as the marking's fill completes. At the landing its effect shows on the
// ground, the camera shakes, and its collider opens for 0.1 s to hurt the hero under it once; then it goes back
// under its home and switches off.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Camera;
class Collider;
class GameObject;

class BossHopAttack : public Component {
 public:
  static constexpr float HopHeight = 20;

  GameObject* AttackEffect = nullptr;
  Collider* _col = nullptr;
  float Damage = 0;
  Camera* camera = nullptr;

  void Awake() override;
  void OnEnable() override;
  // Switched off in flight (its boss died): the hop stops where it is and never lands.
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine EnableCor();
  Routine DeactiveCor();

 protected:
  struct Shake {
    float timer, power;
    int vib;
  };
  // `waitsAFrame`: the hop starts a frame after the shot is shown, once its goal is set.
  BossHopAttack(Shake shake, bool waitsAFrame) : shake_(shake), waitsAFrame_(waitsAFrame) {}
  virtual Vector3 Goal() const = 0;
  virtual float FlightTime() const = 0;
  // Where the shot returns after landing.
  virtual Transform* Home() const = 0;

 private:
  void Hop();
  void Land();

  Shake shake_;
  bool waitsAFrame_;
};
