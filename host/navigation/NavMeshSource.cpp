/*
 * Flattens boxes and colliders into footprints as they stand at the call; moving them later does
 * not change blocks.
 */
#include "host/navigation/NavMeshSource.h"

#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void NavMeshSource::AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation) {
  Vector2 corners[8];
  const Vector3 h = size * 0.5f;
  // Each bit of i picks the sign on one axis, so i = 5 is (+x, -y, +z). Using all eight corners
  // covers tilted boxes.
  for (int i = 0; i < 8; ++i) {
    const Vector3 w = centre + rotation * Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    corners[i] = {w.x, w.z};
  }
  blocks.push_back(FloorShape::Outline(corners, 8));
}

void NavMeshSource::AddCollider(const Collider& collider) { blocks.push_back(collider.floorShape()); }

void NavMeshSource::AddColliders(const GameObject& root) {
  for (const Collider* c : root.GetComponentsInChildren<Collider>())
    if (c->isActiveAndEnabled() && !c->isTrigger) AddCollider(*c);
}
