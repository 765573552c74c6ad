#include "bosses/skills/DashAttack.h"

#include "bosses/BossMove.h"
#include "camera/CameraMove.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

void DashAttack::OnEnable() {
  if (AttackEffect) AttackEffect->SetActive(false);
  for (GameObject* line : fastEffect) line->SetActive(true);
  IsCatch = false;
}

void DashAttack::Start() {
  if (Camera* cam = Camera::main()) _camera = cam->GetComponent<CameraMove>();
}

void DashAttack::Update() {
  if (!IsCatch || !Player) return;
  // Dragged along at the front of the charge, at the hero's own height.
  const Vector3 at = transform->position();
  Player->transform.SetPosition(Vector3(at.x, Player->transform.position().y, at.z));
}

void DashAttack::OnTriggerEnter(Collider& other) {
  GameObject* obj = other.gameObject;
  if (obj->CompareTag("Player")) {
    if (IsCatch) return;
    // A fallen hero is left where they lie.
    if (auto* hero = obj->GetComponentInParent<PlayerMove>(); hero && !hero->isDead) {
      IsCatch = true;
      Player = hero->gameObject;
    }
    return;
  }
  if (!obj->CompareTag("Wall")) return;
  if (IsCatch && Player)
    if (auto* hero = Player->GetComponent<PlayerMove>()) hero->PlayerGetDamage(Damage, gameObject);
  IsCatch = false;
  // The speed lines stay where the charge ended and fade there.
  for (GameObject* line : fastEffect) line->transform.SetParent(nullptr, true);
  if (_camera) _camera->CameraShake(0.2f, 0.4f, 30);
  if (Boss) Boss->Speed = Vector3(0);
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(transform->position());
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  gameObject->SetActive(false);
}
