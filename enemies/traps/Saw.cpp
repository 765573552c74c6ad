#include "enemies/traps/Saw.h"

#include <glm/geometric.hpp>

#include "enemies/markings/HurtPlayer.h"
#include "enemies/traps/TrapDamage.h"
#include "host/physics/Collision.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"

namespace {
constexpr float kDamagePerStage = 5;

Vector3 Level(Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void Saw::Start() {
  // The centre of the disc has no heading; draw again (it practically never happens).
  Vector2 p;
  do p = Random::insideUnitCircle();
  while (glm::length(p) < 1e-4f);
  dir = glm::normalize(Vector3(p.x, 0, p.y));
  Damage = TrapDamage(kDamagePerStage);
}

void Saw::FixedUpdate() {
  transform->Translate(dir * kSpeed * Time::deltaTime(), Space::World);
  transform->Rotate(Vector3(0, 1, 0), kSpinPerStep, Space::World);
}

void Saw::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Player")) {
    ResetSpark();
    HurtPlayer(*collision.collider, Damage, gameObject);
    ShowSpark();
  } else if (other->CompareTag("Wall") || other->CompareTag("Obj")) {
    ResetSpark();
    // A contact that begins while the saw already leaves the surface (something pushed it in) must not turn
    // it back into the surface: it would press there with no new contact to free it.
    const Vector3 normal = collision.contacts[0].normal;
    if (glm::dot(dir, normal) < 0) ReflectObj(normal);
    ShowSpark();
  }
}

void Saw::ReflectObj(const Vector3& normalVector) {
  const Vector3 mirrored = Level(dir - 2 * glm::dot(dir, normalVector) * normalVector);
  if (glm::length(mirrored) > 1e-6f) dir = glm::normalize(mirrored);
}

void Saw::ResetSpark() {
  if (!hitEffect) return;
  hitEffect->SetActive(false);
  hitEffect->transform.SetPosition(transform->position());
  hitEffect->transform.SetParent(nullptr, true);
}

void Saw::ShowSpark() {
  if (hitEffect) hitEffect->SetActive(true);
}
