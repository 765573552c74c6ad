#pragma once
// The knight boss's falling hole: it drops at 200 units a second, tumbling, lands at height 7 with a heavy
// shake, hurts the hero it touches once, leaves a damaging field on the ground and sinks away at 1 unit a
// second. Fields burn out after a while and are laid again by later landings, so a long fight holds at most
// a few.
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class Camera;
class Collider;
class GameObject;

class HoleAttack : public Component {
 public:
  static constexpr float Speed = 200;

  GameObject* AttackEffect = nullptr;
  Prefab FieldEffectTemplate;
  GameObject* Parent_HoleReady = nullptr;
  float Damage = 0;
  GameObject* FieldEffect = nullptr;
  Collider* _col = nullptr;
  Vector3 Dir{0, -1, 0};
  Vector3 rot{0, 90, 0};
  bool IsLand = false;
  Camera* camera = nullptr;
  // Every field laid so far; a burnt-out one is laid again before a new one is made.
  std::vector<GameObject*> Fields;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();

 private:
  void Land();
  void LayField(const Vector3& at);
};
