/*
 * Plays a hop as tweens on one transform: X and Z run evenly over the whole flight, while Y rises
 * for the first half and then starts a second tween that falls and calls Land. Land opens the
 * collider, and DeactiveCor closes it again, returns the shot to its home and switches it off.
 * OnDisable kills the tweens, so no landing callback follows an interrupted hop.
 */
#include "bosses/skills/BossHopAttack.h"

#include "camera/CameraMove.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

void BossHopAttack::Awake() {
  _col = GetComponent<Collider>();
  camera = Camera::main();
}

void BossHopAttack::OnEnable() {
  if (AttackEffect) AttackEffect->SetActive(false);
  if (_col) _col->SetEnabled(false);
  if (waitsAFrame_)
    StartCoroutine(EnableCor());
  else
    Hop();
}

void BossHopAttack::OnDisable() { Tweens::Kill(transform); }

Routine BossHopAttack::EnableCor() {
  co_await NextFrame{};
  Hop();
}

void BossHopAttack::Hop() {
  Transform* t = transform;
  const float time = FlightTime();
  const Vector3 goal = Goal();
  Tweens::Kill(t);
  // Callbacks capture only `this`, so that they fit the callback's own storage: a hop allocates nothing.
  MoveYTo(t, HopHeight, time / 2).SetEase(Ease::OutQuad).OnComplete([this] {
    // A flight of 1 s rises for 0.5 s and falls for 0.5 s. FlightTime is asked again here, so it
    // must not change during the hop, or the fall and the slide end at different moments.
    MoveYTo(transform, 0, FlightTime() / 2).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
  });
  MoveXTo(t, goal.x, time).SetEase(Ease::Linear);
  MoveZTo(t, goal.z, time).SetEase(Ease::Linear);
}

void BossHopAttack::Land() {
  const Vector3 at = transform->position();
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(Vector3(at.x, 0, at.z));
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  if (CameraMove* rig = camera ? camera->GetComponent<CameraMove>() : nullptr)
    rig->CameraShake(shake_.timer, shake_.power, shake_.vib);
  if (_col) _col->SetEnabled(true);
  if (gameObject->activeInHierarchy()) StartCoroutine(DeactiveCor());
}

Routine BossHopAttack::DeactiveCor() {
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
  if (Transform* home = Home()) transform->SetParent(home, true);
  gameObject->SetActive(false);
}

void BossHopAttack::OnTriggerEnter(Collider& other) {
  if (!other.gameObject->CompareTag("Player")) return;
  if (_col) _col->SetEnabled(false);
  HurtPlayer(other, Damage, gameObject);
}
