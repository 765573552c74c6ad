#pragma once
// The physics world on the floor plane (Vector2.x = world x, Vector2.y = world z; heights stay in the transforms),
// and the queries game code calls: Physics::Raycast, Physics::OverlapSphere.
//
// Events, buffered during the step and delivered after it to every component of both objects (disabled
// components too: a switched-off weapon script still learns what its blade hit), to each object only while
// both colliders are still in the world:
// - OnTriggerEnter(other) when a trigger starts to overlap another collider. It fires again only after the two
//   separated, or after either was disabled and enabled (or its object deactivated and activated). A collider
//   enabled while overlapping reports on the next step. A trigger pair reports only when at least one side has
//   a Rigidbody (its own or a parent's): a kinematic projectile meets static walls, while the many static
//   markings and walls never pay for pairs among themselves.
// - OnCollisionEnter(collision) when two solid colliders start touching and at least one body is dynamic.
// Colliders of an object and of its children never interact with each other. Colliders ride on the nearest
// Rigidbody at or above their object and move with it within the step (see PhysicsWorld.h for the layout).
// The world's limits (top speed, sub-steps, the thinnest wall a fast body stops at, how crowds are held apart)
// are in PhysicsTuning.h. It has no gravity, friction, bounce, turning bodies, exit events or heights.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "host/core/Math.h"
#include "host/physics/Collision.h"
#include "host/physics/RaycastHit.h"

class Collider;
class PhysicsWorld;

class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The closest enabled collider of an active object on a masked layer along the ray, heights ignored: the
  // direction is flattened onto the floor plane. A collider the origin lies inside is not hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                      std::uint32_t layerMask = AllLayers);
  // Every enabled collider of an active object on a masked layer within the radius of the centre.
  static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask = AllLayers);
  static void OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                            std::uint32_t layerMask = AllLayers);

  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Brings moved, turned or switched colliders into the world, steps it, writes dynamic bodies back.
  void Step(float dt);
  // Delivers the contacts buffered during the step.
  void DispatchEvents();
  PhysicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<PhysicsWorld> world_;
};
