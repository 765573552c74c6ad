#include "host/navigation/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>

#include "host/core/Engine.h"
#include "host/navigation/Navigation.h"
#include "host/scene/Transform.h"

namespace {
constexpr int kMaxPath = 256;
// String-pulling stops at this many corners; a frame's step rarely passes even the first.
constexpr int kMaxCorners = 2;
constexpr float kSearchExtents[3] = {2, 4, 2};
// A destination this far from the one last planned for is planned for anew rather than slid to.
constexpr float kReplanDistance = 2.0f;
// A slid target held back this far (by a wall) from the destination also asks for a new plan.
constexpr float kTargetSlack = 0.25f;
// Smaller moves of the destination leave the corridor's target where it is.
constexpr float kTargetStep = 0.1f;
// Obstacles farther ahead than this (beyond the step) do not turn the agent yet.
constexpr float kLookAhead = 0.5f;

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Rotate(Vector2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  if (!corridor_) {
    corridor_ = std::make_unique<dtPathCorridor>();
    corridor_->init(kMaxPath);
  }
  placed_ = false;
  Engine::Current().navigation->Add(*this);
}

void NavMeshAgent::OnDisable() {
  velocity_ = {0, 0, 0};
  Engine::Current().navigation->Remove(*this);
}

void NavMeshAgent::SetDestination(const Vector3& target) {
  if (hasDestination_ && target == destination_) return;
  destination_ = target;
  hasDestination_ = true;
  destinationMoved_ = true;
}

void NavMeshAgent::Warp(const Vector3& position) {
  transform->SetPosition(position);
  placed_ = false;
}

bool NavMeshAgent::Place(Navigation& nav, const Vector3& at) {
  const float p[3] = {at.x, nav.floorHeight(), at.z};
  dtPolyRef ref = 0;
  float nearest[3];
  // Success can come with no polygon: check the reference.
  if (dtStatusFailed(nav.query().findNearestPoly(p, kSearchExtents, &nav.filter(), &ref, nearest)) || !ref)
    return false;
  corridor_->reset(ref, nearest);
  placed_ = true;
  needsPlan_ = true;
  destinationMoved_ = hasDestination_;
  return true;
}

void NavMeshAgent::Replan(Navigation& nav) {
  plannedTo_ = destination_;
  needsPlan_ = false;
  dtNavMeshQuery& q = nav.query();
  const float dest[3] = {destination_.x, nav.floorHeight(), destination_.z};
  dtPolyRef end = 0;
  float endPos[3];
  if (dtStatusFailed(q.findNearestPoly(dest, kSearchExtents, &nav.filter(), &end, endPos)) || !end) return;
  dtPolyRef path[kMaxPath];
  int count = 0;
  q.findPath(corridor_->getFirstPoly(), end, corridor_->getPos(), endPos, &nav.filter(), path, &count, kMaxPath);
  if (count == 0) return;
  // A partial path ends as near the destination as the mesh allows.
  if (path[count - 1] != end) q.closestPointOnPoly(path[count - 1], endPos, endPos, nullptr);
  corridor_->setCorridor(endPos, path, count);
}

void NavMeshAgent::FollowDestination(Navigation& nav, int& replans) {
  bool replan = needsPlan_ || glm::distance(Flat(destination_), Flat(plannedTo_)) > kReplanDistance;
  if (!replan) {
    const float* t = corridor_->getTarget();
    if (glm::distance(Vector2(t[0], t[2]), Flat(destination_)) < kTargetStep) {
      destinationMoved_ = false;
      return;
    }
    const float dest[3] = {destination_.x, nav.floorHeight(), destination_.z};
    corridor_->moveTargetPosition(dest, &nav.query(), &nav.filter());
    replan = glm::distance(Vector2(t[0], t[2]), Flat(destination_)) > kTargetSlack;
  }
  if (!replan) {
    destinationMoved_ = false;
  } else if (replans > 0) {
    --replans;
    Replan(nav);
    destinationMoved_ = false;
  }  // else the next frame asks again
}

Vector2 NavMeshAgent::AvoidObstacles(const Navigation& nav, Vector2 from, Vector2 step) const {
  const float length = glm::length(step);
  if (length < 1e-6f || nav.footprints().empty()) return step;
  Vector2 dir = step / length;
  for (const Navigation::Footprint& o : nav.footprints()) {
    const float clear = o.radius + radius;
    const Vector2 rel = o.centre - from;
    const float dist = glm::length(rel);
    if (dist - clear > length + kLookAhead || glm::dot(rel, dir) <= 0) continue;
    const float side = Cross(dir, rel);
    if (std::abs(side) >= clear) continue;  // the straight walk passes by
    // Graze it on the side the walk already leans away to.
    const float turn = side > 0 ? -1.0f : 1.0f;
    const Vector2 towards = dist > 1e-6f ? rel / dist : dir;
    dir = dist > clear ? Rotate(towards, turn * std::asin(clear / dist)) : Rotate(towards, turn * 1.5707964f);
  }
  Vector2 to = from + dir * length;
  for (const Navigation::Footprint& o : nav.footprints()) {
    const float clear = o.radius + radius;
    const Vector2 out = to - o.centre;
    const float d = glm::length(out);
    if (d < clear) to = o.centre + (d > 1e-6f ? out / d : -dir) * clear;
  }
  return to - from;
}

void NavMeshAgent::Advance(Navigation& nav, float dt, int& replans) {
  velocity_ = {0, 0, 0};
  const Vector3 pos = transform->position();
  dtNavMeshQuery& q = nav.query();
  const dtQueryFilter* filter = &nav.filter();
  if (!placed_) {
    if (!Place(nav, pos)) return;
  } else if (pos.x != written_.x || pos.z != written_.y) {
    // Something else moved the object (its body, a push): follow it over the mesh.
    const float p[3] = {pos.x, nav.floorHeight(), pos.z};
    if (!corridor_->movePosition(p, &q, filter) && !Place(nav, pos)) return;
  }
  written_ = Flat(pos);
  if (!hasDestination_) return;
  if (destinationMoved_) FollowDestination(nav, replans);
  if (isStopped || speed <= 0 || dt <= 0 || needsPlan_) return;

  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  const int n = corridor_->findCorners(corners, flags, polys, kMaxCorners, &q, filter);
  const Vector2 from(corridor_->getPos()[0], corridor_->getPos()[2]);
  Vector2 at = from;
  float left = speed * dt;
  for (int i = 0; i < n && left > 0; ++i) {
    const Vector2 corner(corners[i * 3], corners[i * 3 + 2]);
    const float d = glm::distance(at, corner);
    if (d <= left) {
      at = corner;
      left -= d;
    } else {
      at += (corner - at) * (left / d);
      left = 0;
    }
  }
  const Vector2 to = from + AvoidObstacles(nav, from, at - from);
  const float target[3] = {to.x, nav.floorHeight(), to.y};
  corridor_->movePosition(target, &q, filter);
  const Vector2 delta = Vector2(corridor_->getPos()[0], corridor_->getPos()[2]) - from;
  if (delta == Vector2(0, 0)) return;
  const Vector3 moved = pos + Vector3(delta.x, 0, delta.y);
  transform->SetPosition(moved);
  written_ = Flat(transform->position());
  velocity_ = Vector3(delta.x, 0, delta.y) / dt;
}
