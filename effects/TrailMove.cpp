/*
 * Copies Player's position; without a Player it stays put.
 */
#include "effects/TrailMove.h"

#include "host/scene/GameObject.h"

void TrailMove::Start() { Update(); }

void TrailMove::Update() {
  if (Player) transform->SetPosition(Player->transform.position());
}
