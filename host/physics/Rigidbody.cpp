/*
 * Keeps the body in the current engine's physics world exactly while the component is enabled.
 */
#include "host/physics/Rigidbody.h"

#include "host/core/Engine.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsWorld.h"

void Rigidbody::OnEnable() { Engine::Current().physics->world().Add(*this); }

void Rigidbody::OnDisable() { Engine::Current().physics->world().Remove(*this); }
