/*
 * Keeps the companion gliding after the hero on the physics step, while a separate loop sets its
 * attack animation frame by frame. Start picks the offset once, FixedUpdate closes in on it, and
 * Attack reuses the missiles of missileTemplate by MissileIndex.
 */
#include "player/draonEffect.h"

#include "battle/GameManager.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

namespace {
constexpr Vector3 kSlots[] = {{-2, 5, -2}, {0, 5, -2}, {-1, 4, -2}, {2, 5, -2}};
constexpr float kFollow = 10;  // fraction of the way per second
}  // namespace

Vector3 draonEffect::SlotOffset(int slot, Vector3 fallback) {
  return slot >= 0 && slot < static_cast<int>(std::size(kSlots)) ? kSlots[slot] : fallback;
}

void draonEffect::Awake() { _ani = gameObject->GetComponentInChildren<Animator>(true); }

void draonEffect::OnEnable() { StartCoroutine(AnimationCor()); }

void draonEffect::Start() {
  MissileIndex = 0;
  if (PlayerMove* hero = PlayerMove::instance) Player = hero->transform;
  pos = SlotOffset(index, pos);
}

Routine draonEffect::AnimationCor() {
  while (true) {
    const GameManager* game = GameManager::instance;
    if (_ani) _ani->SetInteger("Attack", game && !game->EnemyList.empty() ? 1 : 0);
    co_await NextFrame{};
  }
}

void draonEffect::FixedUpdate() {
  if (!Player) return;
  const Vector3 here = transform->position();
  const Vector3 goal = Player->position() + pos;
  // At a physics step of 0.02 seconds this covers 10 * 0.02 = 0.2 of the gap; the clamp keeps a
  // long step from overshooting.
  transform->SetPosition(here + (goal - here) * Math::Clamp01(kFollow * Time::fixedDeltaTime()));
  // The hero faces its local +x; a quarter turn more points the dragon's forward the same way.
  transform->SetRotation(Math::Euler(0, Player->eulerAngles().y + 90, 0));
}

void draonEffect::Attack() {
  if (missileTemplate.empty()) return;
  GameObject* missile = missileTemplate[MissileIndex];
  if (missile) {
    // Switched off first so that a missile still in flight gets a fresh OnEnable, at its new
    // position.
    missile->SetActive(false);
    missile->transform.SetPosition(transform->position());
    missile->transform.SetParent(nullptr);
    missile->SetActive(true);
  }
  // Advances even past an empty slot.
  MissileIndex = (MissileIndex + 1) % static_cast<int>(missileTemplate.size());
}
