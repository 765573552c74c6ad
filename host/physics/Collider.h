#pragma once
// A collision volume on an object, declared in 3D and projected onto the floor plane. Disabling the component
// (or deactivating its object) takes it out of the world: no events, no queries. A trigger reports overlaps
// through OnTriggerEnter; a solid collider blocks dynamic bodies and reports OnCollisionEnter.
#include <cstddef>

#include "host/physics/FloorShape.h"
#include "host/physics/WorldMatrix.h"
#include "host/scene/Component.h"

class Rigidbody;
struct PhysicsBody;
class b2Fixture;

class Collider : public Component {
 public:
  Vector3 center{0, 0, 0};  // in the object's local space
  bool isTrigger = false;

  // The shape seen from above, from the object's current world transform (scale included).
  FloorShape floorShape() const;
  Vector3 worldCenter() const;
  // The Rigidbody on this object or the nearest parent with one.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual FloorShape Project(const WorldMatrix& world) const = 0;
  // The shape's own sizes, compared between steps to notice edits.
  virtual Vector4 Dimensions() const = 0;

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;  // the body holding the fixture; set while the collider is in the world
  std::size_t slot_ = 0;
  b2Fixture* fixture_ = nullptr;
  bool ownsBody_ = false;
  bool registeredTrigger_ = false;
  Rigidbody* attached_ = nullptr;
  Transform* parentSeen_ = nullptr;
  // What the fixture's shape was built from: the collider's own sizes, its axes in the world, and where it
  // stood relative to its body.
  Vector3 centerSeen_{0, 0, 0};
  Vector4 dimensionsSeen_{0, 0, 0, 0};
  glm::mat3 axesSeen_{1.0f};
  Vector3 offsetSeen_{0, 0, 0};
};
