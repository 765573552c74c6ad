#pragma once
// What a navigation mesh is built from: a floor rectangle and the footprints of what stands on it (walls,
// blocks). Enabled NavMeshObstacles are carved in too when the mesh is built.
#include <vector>

#include "host/core/Math.h"
#include "host/physics/FloorShape.h"

class Collider;
class GameObject;

struct NavMeshSource {
  Vector2 floorMin{0, 0};  // world x, z
  Vector2 floorMax{0, 0};
  float floorHeight = 0;
  float agentRadius = 0.5f;  // agents keep this far from every footprint
  float cellSize = 0.3f;
  std::vector<FloorShape> blocks;

  void AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation = Quaternion(1, 0, 0, 0));
  void AddCollider(const Collider& collider);
  // Every enabled solid collider under root, root included (an arena's walls and blocks).
  void AddColliders(const GameObject& root);
};
