/*
 * PathCor calls Decide once per period to choose Dir, and FixedUpdate copies Dir to the body at
 * every physics step. Dir has length 1 once chosen, which makes the speed one unit per second.
 */
#include "enemies/traps/PathFinder.h"

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"

namespace {
Vector3 RandomHeading() {
  Vector2 p;
  do p = Random::insideUnitCircle();
  while (glm::length(p) < 1e-4f);
  return glm::normalize(Vector3(p.x, 0, p.y));
}
}  // namespace

void PathFinder::Start() {
  waittime = WaitForSeconds{period};
  _rb = gameObject->GetComponent<Rigidbody>();
  StartCoroutine(PathCor());
}

void PathFinder::FixedUpdate() {
  if (_rb) _rb->velocity = Dir;
}

Routine PathFinder::PathCor() {
  for (;;) {
    Decide();
    co_await waittime;
  }
}

void PathFinder::Decide() {
  const GameObject* player = GameManager::instance ? GameManager::instance->Player : nullptr;
  if (player) {
    Vector3 to = player->transform.position() - transform->position();
    to.y = 0;
    // Directly above or below the player, or without one, the last Dir stays.
    if (glm::length(to) > 1e-6f) Dir = glm::normalize(to);
  }
  const Vector3 from = transform->position();
  if (!Physics::Raycast(from, Dir, hit, kLookAhead)) return;
  // When all tries are blocked, the last random heading stays until the next decision.
  for (int i = 0; i < kTries; ++i) {
    Dir = RandomHeading();
    if (!Physics::Raycast(from, Dir, hit, kLookAhead)) return;
  }
}
