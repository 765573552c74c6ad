/*
 * Ties a collider to its object's transform and to the physics world, which it joins when enabled
 * and leaves when disabled.
 */
#include "host/physics/Collider.h"

#include "host/core/Engine.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"

FloorShape Collider::floorShape() const {
  FloorShape shape;
  Project(WorldMatrix::Of(*transform), shape);
  return shape;
}

Vector3 Collider::worldCenter() const { return transform->TransformPoint(center); }

// Passes over a Rigidbody that is not active and enabled and keeps climbing; null when the root is
// passed without finding one.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = transform; t; t = t->parent()) {
    Rigidbody* rb = t->gameObject->GetComponent<Rigidbody>();
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

void Collider::OnEnable() { Engine::Current().physics->world().Add(*this); }

void Collider::OnDisable() { Engine::Current().physics->world().Remove(*this); }
