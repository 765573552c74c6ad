/*
 * Follows the hero by copying its position; the turn scales with frame time, so half a second
 * gives 100 degrees.
 */
#include "player/BuffShield.h"

#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

namespace {
constexpr float kTurnSpeed = 200;  // degrees per second
}

void BuffShield::Start() {
  if (PlayerMove* hero = PlayerMove::instance) Player = hero->transform;
}

void BuffShield::Update() {
  if (!Player) return;
  transform->SetPosition(Player->position());
  transform->Rotate(Vector3(0, 1, 0), kTurnSpeed * Time::deltaTime());
}
