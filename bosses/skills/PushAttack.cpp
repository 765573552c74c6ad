/*
 * Moves the wave in physics steps and pins a caught hero to it every frame. A catch is recorded
 * twice, in the wave and in the hero's own IsCatch, so that only one wave carries the hero at a
 * time. LetGo clears both flags, at the wall and whenever the wave is switched off.
 */
#include "bosses/skills/PushAttack.h"

#include <glm/geometric.hpp>

#include "camera/CameraMove.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

namespace {
// One unit per physics step: 50 units a second.
constexpr float kStep = 1;
}  // namespace

void PushAttack::OnEnable() {
  if (AttackEffect) AttackEffect->SetActive(false);
  IsCatch = false;
}

void PushAttack::OnDisable() { LetGo(); }

void PushAttack::Start() {
  if (Camera* cam = Camera::main()) _camera = cam->GetComponent<CameraMove>();
}

void PushAttack::FixedUpdate() {
  // The lane runs along the wave's own up axis, as the marking laid it flat.
  Vector3 lane = transform->up();
  lane.y = 0;
  // A wave pointing straight up has no heading on the floor, and normalising a near-zero vector
  // would give no usable direction.
  if (glm::length(lane) < 1e-4f) return;
  transform->Translate(glm::normalize(lane) * kStep, Space::World);
}

void PushAttack::Update() {
  if (!IsCatch || !Player) return;
  const Vector3 at = transform->position();
  // Only x and z follow the wave; the hero keeps their own height.
  Player->transform.SetPosition(Vector3(at.x, Player->transform.position().y, at.z));
}

void PushAttack::OnTriggerEnter(Collider& other) {
  GameObject* obj = other.gameObject;
  if (obj->CompareTag("Player")) {
    auto* hero = obj->GetComponentInParent<PlayerMove>();
    if (IsCatch || !hero || hero->IsCatch || hero->isDead) return;
    IsCatch = hero->IsCatch = true;
    Player = hero->gameObject;
    return;
  }
  if (!obj->CompareTag("Wall")) return;
  if (IsCatch && Player) {
    if (auto* hero = Player->GetComponent<PlayerMove>()) hero->PlayerGetDamage(Damage, gameObject);
    LetGo();
    if (_camera) _camera->CameraShake(0.2f, 0.4f, 30);
  }
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(transform->position());
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  // Reparented with its world position kept; PushReady puts it back at the lane's start before the
  // next release.
  if (Parent) transform->SetParent(&Parent->transform, true);
  gameObject->SetActive(false);
}

// The hero's flag is cleared only by the wave that holds them, so an empty wave switching off
// cannot free a hero carried by another.
void PushAttack::LetGo() {
  if (IsCatch && Player)
    if (auto* hero = Player->GetComponent<PlayerMove>()) hero->IsCatch = false;
  IsCatch = false;
}
