/*
 * Looks the hero up once in Start; while Player is null the ring neither moves nor spins,
 * otherwise 0.1 s turns it 60 degrees.
 */
#include "player/CTRWeaponMove.h"

#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

namespace {
constexpr float kSpinSpeed = 600;  // degrees per second
}

void CTRWeaponMove::Start() {
  if (PlayerMove* hero = PlayerMove::instance) Player = hero->transform;
}

void CTRWeaponMove::Update() {
  if (!Player) return;
  transform->SetPosition(Player->position());
  transform->Rotate(Vector3(0, 0, 1), kSpinSpeed * Time::deltaTime());
}
