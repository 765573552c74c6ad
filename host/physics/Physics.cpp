/*
 * Passes stepping and event delivery to the world this object owns, while the static queries reach
 * the current engine's world, so callers need no Physics instance.
 */
#include "host/physics/Physics.h"

#include "host/core/Engine.h"
#include "host/physics/PhysicsWorld.h"

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}
// Defined here because destroying the unique_ptr needs the complete PhysicsWorld type, which the
// header only declares.
Physics::~Physics() = default;

void Physics::Step(float dt) { world_->Step(dt); }
void Physics::DispatchEvents() { world_->DispatchEvents(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
  return Engine::Current().physics->world().Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask) {
  std::vector<Collider*> results;
  // The other overload refills the caller's vector, so its storage can be reused.
  OverlapSphere(centre, radius, results, layerMask);
  return results;
}

void Physics::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                            std::uint32_t layerMask) {
  Engine::Current().physics->world().OverlapSphere(centre, radius, results, layerMask);
}
