/*
 * The collider itself must carry the tag, but PlayerMove may sit on a parent, so a hero's tagged
 * child collider counts too.
 */
#include "enemies/markings/HurtPlayer.h"

#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

bool HurtPlayer(const Collider& other, float damage, GameObject* source) {
  if (!other.gameObject->CompareTag("Player")) return false;
  PlayerMove* hero = other.gameObject->GetComponentInParent<PlayerMove>();
  if (!hero) return false;
  hero->PlayerGetDamage(damage, source);
  return true;
}
