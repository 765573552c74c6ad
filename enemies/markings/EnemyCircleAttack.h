#pragma once
// A round ground marking that fills over AttackReadyTimer and then explodes where it was laid: its trigger
// volume hurts the player for 0.1 s, the blast flies free, and an optional lingering area is left behind.
// The owner sets AttackReadyTimer and activates it; deactivating it cancels the strike.
// Lingering areas are kept and laid again once burnt out, so a long fight builds no new ones.
#include <optional>
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class AI;
class BossMove;
class Collider;
class GameObject;

class EnemyCircleAttack : public Component {
 public:
  float AttackReadyTimer = 2;
  GameObject* ReadyEffect = nullptr;
  Collider* _collider = nullptr;
  GameObject* AttackEffect = nullptr;
  AI* _ai = nullptr;
  std::optional<Prefab> RemainEffect;
  GameObject* RemainEffectTemp = nullptr;
  BossMove* _bossMove = nullptr;
  float Damage = 0;
  bool IsBoss = false;
  Color ori_color = Color::White();
  Color ori_color1 = Color::White();

  // First activation: colours, collider and the owner's damage as the spawner scaled it.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Idle areas go with the marking; burning ones burn out and then go.
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  Routine AttackReadyCor();
  Routine DeActiveCor();

 private:
  void Explode();
  void LayRemain();
  Transform* Owner() const;

  std::vector<GameObject*> remains_;
};
