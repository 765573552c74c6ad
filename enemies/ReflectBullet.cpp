/*
 * Start copies the hero's Damage once; without a hero the bullet keeps its own.
 */
#include "enemies/ReflectBullet.h"

#include "player/PlayerMove.h"

void ReflectBullet::Start() {
  if (PlayerMove::instance) Damage = PlayerMove::instance->Damage;
}
