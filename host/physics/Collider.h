#pragma once
// A collision volume on an object, declared in 3D and projected onto the floor plane. Disabling the component
// (or deactivating its object) takes it out of the world: no events, no queries. A trigger reports overlaps
// through OnTriggerEnter; a solid collider blocks dynamic bodies and reports OnCollisionEnter.
#include <cstddef>
#include <cstdint>

#include "host/physics/FloorShape.h"
#include "host/physics/SweepAndPrune.h"
#include "host/scene/Component.h"
#include "host/scene/WorldMatrix.h"

class Rigidbody;
struct PhysicsBody;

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
  // A round collider's floor shape is a circle around its world centre whose radius depends on its sizes, turn
  // and scale only: a move alone then moves the circle without projecting it again.
  explicit Collider(bool round = false) : round_(round) {}
  // Writes the shape over the old one (a moving circle then costs only its centre and radius).
  virtual void Project(const WorldMatrix& world, FloorShape& shape) const = 0;
  // The shape's own sizes, compared between steps to notice edits.
  virtual Vector4 Dimensions() const = 0;

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;  // the Rigidbody's body it rides on; null while static
  std::size_t slot_ = 0;         // in the world's list
  std::uint32_t serial_ = 0;     // new each time it joins the world (or turns trigger or solid); 0 outside it
  bool registeredTrigger_ = false;
  Transform* parentSeen_ = nullptr;
  const bool round_;
  // What the shape was built from, compared each step to notice moves and edits: the world map's version, or
  // the transform's own values while everything above it passes placements through.
  enum class Seen : std::uint8_t { Nothing, World, Local };
  Seen seenBy_ = Seen::Nothing;
  std::uint32_t worldVersionSeen_ = 0;
  Vector3 positionSeen_{0, 0, 0};
  Quaternion rotationSeen_{1, 0, 0, 0};
  Vector3 scaleSeen_{1, 1, 1};
  Vector3 centerSeen_{0, 0, 0};
  Vector4 dimensionsSeen_{-1, -1, -1, -1};
  glm::mat3 linearSeen_{0.0f};   // of the map the shape was last projected with
  Vector3 offsetSeen_{0, 0, 0};  // the world centre less the world origin, by that map
  FloorShape shape_{};
  Vector2 lo_{0, 0}, hi_{0, 0};  // the shape's box
  bool broken_ = false;          // its box is not finite: left out of the step
  SweepAndPrune::Box box_{};     // what the broad phase sees this step: the shape's box, widened
};
