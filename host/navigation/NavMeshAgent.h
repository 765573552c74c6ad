#pragma once
// Walks its object over the navigation mesh towards a destination at its speed, around walls, blocks and
// enabled obstacles; with speed 0 (or stopped) it stands. It moves the transform's x and z only, as a step
// added to wherever the object stands, so a Rigidbody's velocity adds to it (walls stop that part).
#include <memory>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class Navigation;
class dtPathCorridor;

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;   // world units per second
  float radius = 0.5f;  // how far it keeps from obstacles
  bool isStopped = false;

  NavMeshAgent();
  ~NavMeshAgent() override;

  void SetDestination(const Vector3& target);
  const Vector3& destination() const { return destination_; }
  // Moves the object there at once and starts again from that spot.
  void Warp(const Vector3& position);
  // Its own walk in the last frame, world units per second.
  const Vector3& velocity() const { return velocity_; }
  bool isOnNavMesh() const { return placed_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  void Advance(Navigation& nav, float dt, int& replans);
  void Unplace() { placed_ = false; }
  bool Place(Navigation& nav, const Vector3& at);
  void FollowDestination(Navigation& nav, int& replans);
  void Replan(Navigation& nav);
  Vector2 AvoidObstacles(const Navigation& nav, Vector2 from, Vector2 step) const;

  std::unique_ptr<dtPathCorridor> corridor_;
  Vector3 destination_{0, 0, 0};
  Vector3 plannedTo_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector2 written_{0, 0};  // where this agent last put the object
  bool hasDestination_ = false;
  bool destinationMoved_ = false;
  bool needsPlan_ = true;
  bool placed_ = false;
};
