/*
 * Friction takes its share of Speed once per frame, while the body receives Speed once per physics
 * step.
 */
#include "enemies/ObjectMove.h"

#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"

void ObjectMove::Start() { _rb = GetComponent<Rigidbody>(); }

void ObjectMove::Update() { Speed *= 1.0f - Friction; }

void ObjectMove::FixedUpdate() {
  if (_rb) _rb->velocity = Speed;
}
