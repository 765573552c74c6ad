/*
 * Takes a shot through one dive per showing. OnEnable closes the collider and clears IsLand,
 * FixedUpdate moves the shot until it is low enough, and Land opens the collider before handing
 * over to Landed. IsLand stays set afterwards, so later physics steps neither move the shot nor
 * land it again.
 */
#include "bosses/skills/BossDiveAttack.h"

#include "camera/CameraMove.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void BossDiveAttack::Awake() { _col = GetComponent<Collider>(); }

void BossDiveAttack::OnEnable() {
  IsLand = false;
  if (AttackEffect) AttackEffect->SetActive(false);
  if (_col) _col->SetEnabled(false);
}

void BossDiveAttack::Start() { camera = Camera::main(); }

void BossDiveAttack::FixedUpdate() {
  if (IsLand) return;
  // Tested before the move, so a shot that drops past landHeight_ in one step lands on the next,
  // from that lower position.
  if (transform->position().y <= landHeight_) {
    Land();
    return;
  }
  transform->Translate(Dir * (Time::deltaTime() * speed_), Space::World);
}

void BossDiveAttack::Land() {
  IsLand = true;
  const Vector3 at = transform->position();
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(Vector3(at.x, 0, at.z));
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  if (CameraMove* rig = camera ? camera->GetComponent<CameraMove>() : nullptr)
    rig->CameraShake(shake_.timer, shake_.power, shake_.vib);
  if (_col) _col->SetEnabled(true);
  Landed();
}

void BossDiveAttack::OnTriggerEnter(Collider& other) {
  if (!other.gameObject->CompareTag("Player")) return;
  if (_col) _col->SetEnabled(false);
  HurtPlayer(other, Damage, gameObject);
}
