/*
 * Runs the hole through two phases told apart by IsLand: physics steps drop and turn it down to
 * the landing height, then a coroutine sinks it and switches it off. The collider is closed on
 * enabling and opened at the landing, so the fall itself hurts nobody. The landing also passes
 * Damage on to a field, which from then on lives apart from the hole.
 */
#include "bosses/skills/HoleAttack.h"

#include <algorithm>

#include "bosses/skills/HoleEffect.h"
#include "camera/CameraMove.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

namespace {
constexpr float kLandHeight = 7;
constexpr float kSunkHeight = -7;
constexpr float kSinkSpeed = 1;
}  // namespace

void HoleAttack::Awake() { _col = GetComponent<Collider>(); }

void HoleAttack::OnEnable() {
  IsLand = false;
  if (AttackEffect) AttackEffect->SetActive(false);
  if (_col) _col->SetEnabled(false);
}

void HoleAttack::Start() {
  camera = Camera::main();
  Dir = Vector3(0, -1, 0);
  rot = Vector3(0, 90, 0);
}

void HoleAttack::FixedUpdate() {
  if (IsLand) return;
  const float height = transform->position().y;
  // A 0.02 s step at 200 units a second covers 4 units, so the hole may come to rest anywhere from
  // 7 down to just above 3.
  if (height <= kLandHeight) {
    Land();
    return;
  }
  transform->Translate(Dir * (Time::deltaTime() * Speed), Space::World);
  // About a turn and a quarter over the fall.
  rot.x = (207 - height) * 450 / 200;
  transform->SetRotation(Math::Euler(rot));
}

void HoleAttack::Land() {
  IsLand = true;
  const Vector3 at = transform->position();
  const Vector3 ground(at.x, 0, at.z);
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(ground);
    // Detached, so that the burst stays on the ground while the hole sinks.
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  if (_col) _col->SetEnabled(true);
  if (CameraMove* rig = camera ? camera->GetComponent<CameraMove>() : nullptr) rig->CameraShake(0.6f, 2, 30);
  LayField(ground);
  StartCoroutine(DeactiveCor());
}

void HoleAttack::LayField(const Vector3& at) {
  // HoleEffect switches its object off when it burns out, so an inactive field is free to lay
  // again; the list grows only when all of them are still burning.
  auto idle = std::find_if(Fields.begin(), Fields.end(), [](const GameObject* f) { return !f->activeSelf(); });
  if (idle == Fields.end()) {
    FieldEffect = Instantiate(FieldEffectTemplate, Parent_HoleReady ? &Parent_HoleReady->transform : nullptr);
    FieldEffect->SetActive(false);
    Fields.push_back(FieldEffect);
  } else {
    FieldEffect = *idle;
  }
  FieldEffect->transform.SetParent(nullptr, true);
  FieldEffect->transform.SetPosition(at);
  // Set before the field is switched on, since enabling starts its damage coroutine.
  if (auto* field = FieldEffect->GetComponent<HoleEffect>()) field->Damage = Damage;
  FieldEffect->SetActive(true);
}

// From height 7 to -7 at 1 unit a second takes about 14 s; until it has touched the hero, the
// collider stays open through the sinking.
Routine HoleAttack::DeactiveCor() {
  while (transform->position().y > kSunkHeight) {
    transform->Translate(Vector3(0, -kSinkSpeed * Time::deltaTime(), 0), Space::World);
    co_await NextFrame{};
  }
  gameObject->SetActive(false);
}

void HoleAttack::OnTriggerEnter(Collider& other) {
  if (!other.gameObject->CompareTag("Player")) return;
  if (_col) _col->SetEnabled(false);
  HurtPlayer(other, Damage, gameObject);
}
