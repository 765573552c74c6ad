/*
 * Start picks a pose or puts a walker on its first waypoint, and Update then moves it one step a
 * frame, turning it at each point reached. After the last waypoint it jumps back to the first.
 */
#include "lobby/LobbyAIMove.h"

#include <cmath>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void LobbyAIMove::Start() {
  _ani = gameObject->GetComponentInChildren<Animator>(true);
  if (!walker()) {
    const int pose = IsStand ? 8 : IsSit ? 9 : 10;
    if (_ani) _ani->SetInteger("animation", pose);
    return;
  }
  if (_ani) _ani->SetInteger("animation", 7);
  if (!Waypoints.empty()) transform->SetPosition(Waypoints.front());
  waypointIndex = 0;
}

void LobbyAIMove::Update() {
  if (!walker() || Waypoints.empty()) return;
  const auto count = static_cast<std::int32_t>(Waypoints.size());
  if (waypointIndex >= count) {
    transform->SetPosition(Waypoints.front());
    waypointIndex = 0;
    return;
  }
  const Vector3 target = Waypoints[waypointIndex];
  const Vector3 at = transform->position();
  const Vector3 to = target - at;
  const float distance = glm::length(to);
  const float step = Speed * Time::deltaTime();
  // Landing exactly on the target prevents overshoot and also avoids dividing by a zero distance.
  transform->SetPosition(distance <= step ? target : at + to / distance * step);
  if (distance > step) return;
  ++waypointIndex;
  if (waypointIndex >= count) return;
  const Vector3 d = Waypoints[waypointIndex] - target;
  // Coinciding waypoints give no direction, so the old facing stays.
  if (glm::length(d) < 1e-5f) return;
  // Heading +x gives 0 + 90 = 90 degrees; heading +z gives -90 + 90 = 0.
  const Vector3 u = glm::normalize(d);
  // A townsperson's body faces its local +z.
  transform->SetRotation(Math::Euler(0, std::atan2(-u.z, u.x) * 57.29578f + 90, 0));
}
