#pragma once
// The world behind Physics, on the floor plane (Vector2.x = world x, Vector2.y = world z; heights stay in the
// transforms). It keeps each collider's floor shape in step with its transform, finds the pairs that meet,
// pushes dynamic bodies out of what they run into, and buffers enter events for delivery after the step.
//
// Layout: a Rigidbody is a body, and the colliders of its object and of its children ride on it (the nearest
// Rigidbody above wins). A collider with no Rigidbody above it is static and follows its transform. Two
// colliders on one body, or of an object and one of its children, never meet; a pair with a trigger reports
// when either side rides a body; two solid colliders touch when either rides a dynamic body.
//
// Touching is judged at the start of each step, once the transforms are read, and compared with the previous
// step's pairs: a pair that was not touching then is an enter. A collider gets a new serial each time it joins
// the world (or turns trigger or solid), so one that left and came back enters again, while a body switching
// kinematic or a collider changing body keeps its pairs.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/physics/ContactSolver.h"
#include "host/physics/PairKeySet.h"
#include "host/physics/PhysicsBody.h"
#include "host/physics/RaycastHit.h"
#include "host/physics/SweepAndPrune.h"

class Collider;
class Rigidbody;
class Transform;
struct WorldMatrix;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

  void Step(float dt);
  void DispatchEvents();

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
               std::uint32_t layerMask);
  void OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results, std::uint32_t layerMask);

 private:
  struct Event {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    Vector2 normal;  // from a to b
    std::array<Vector2, 2> points;
    int count;
  };
  using Pair = SweepAndPrune::Pair;

  PhysicsBody* CreateBody(Rigidbody& rb);
  void DestroyBody(PhysicsBody* body);
  static PhysicsBody* BodyFor(const Collider& c);
  // Puts the colliders under root on the bodies they now belong to, after a Rigidbody came or went.
  void RehomeUnder(const Transform& root);
  // Puts a collider on a body (or none), keeping the bodies' rider counts.
  static void SetBody(Collider& c, PhysicsBody* body);
  void Join(Collider& c);
  // Brings a collider's shape up to date with its transform when the transform's world map or the collider's
  // sizes changed since; queries call it for the colliders they look at, so they see this frame's moves.
  static void SyncShape(Collider& c);
  [[gnu::noinline]] static void LogBroken(const Collider& c);
  // A round collider that only moved: its circle follows the map's new origin.
  static void MoveCircle(Collider& c, const Vector3& origin);
  // Builds the shape from scratch, out of line: most syncs find the collider unmoved or only moved.
  [[gnu::noinline]] static void Project(Collider& c, const WorldMatrix& world, const Vector4& dimensions);
  // Reads the bodies' places and velocities.
  void ReadBodies(float dt);
  // Closes the holes left by colliders that went, notices colliders that turned trigger or solid or changed
  // parent, syncs their shapes and writes their boxes for the broad phase (after ReadBodies: a dynamic body's
  // box covers its move).
  void SyncColliders();
  void FindPairs();
  // Finds this step's enters and hands the solid pairs to the solver.
  void DetectTouching();
  void WriteBack();
  bool Meet(const Collider& a, const Collider& b) const;
  void Deliver(const Event& e);
  // The collider's box for the broad phase, widened by the margin and by its body's move.
  static void WriteBox(Collider& c);

  std::vector<std::unique_ptr<PhysicsBody>> pool_;
  std::vector<PhysicsBody*> spare_;
  std::vector<PhysicsBody*> bodies_;
  // In the order they joined; a collider that left is a hole until the next step.
  std::vector<Collider*> colliders_;
  std::size_t holes_ = 0;
  std::uint32_t nextSerial_ = 1;
  SweepAndPrune broad_;
  std::vector<Pair> candidates_;
  std::vector<Pair> pairs_;  // this step's pairs that meet by the rules
  ContactSolver solver_;
  // Serial keys of the pairs touching at this step's start, and at the last one's.
  PairKeySet touching_;
  PairKeySet wasTouching_;
  std::vector<Event> events_;
  std::vector<Collider*> under_;  // RehomeUnder's colliders of one subtree
  bool cutLogged_ = false;
};
