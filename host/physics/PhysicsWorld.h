#pragma once
// The Box2D world behind Physics: it mirrors colliders and rigidbodies as bodies, keeps them in step with
// their transforms, buffers contacts during the step and delivers them after it.
//
// Layout: a Rigidbody is a dynamic or kinematic body. The solid colliders of its object and of its children
// ride on it, and so do their triggers while it is dynamic (as one compound body, as in the usual engines). A
// solid collider with no Rigidbody above it is a static body that follows its transform. Any other trigger is
// its own dynamic body with a sensor fixture, so that it meets static, kinematic and dynamic colliders alike
// (Box2D pairs nothing but dynamic bodies with the other kinds); the filter then keeps the pairs that report
// (see Physics.h). Bodies never turn: shapes are rebuilt in place when an object turns or scales, which keeps
// existing contacts (and so avoids a second enter).
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/physics/PhysicsBody.h"
#include "host/physics/RaycastHit.h"
#include "host/physics/WorldMatrix.h"

class Collider;
class Rigidbody;
class Transform;

class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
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
    Collider* a;
    Collider* b;
    bool trigger;
    b2Vec2 normal;  // from a to b
    b2Vec2 points[2];
    int count;
  };
  struct Pair {
    Collider* a;
    Collider* b;
  };

  PhysicsBody* CreateBody(GameObject& owner, b2BodyType type);
  void DestroyBody(PhysicsBody* body);
  // The Rigidbody's body the collider rides on, or null when it needs one of its own.
  PhysicsBody* HomeFor(const Collider& c) const;
  void Attach(Collider& c);
  void Detach(Collider& c);
  void Forget(Collider& c);
  void Rehome(Collider& c);
  // Moves the colliders under root onto the bodies they now belong to, after a Rigidbody came or went.
  void RehomeUnder(const Transform& root);
  void Reshape(Collider& c, const WorldMatrix& world, const PhysicsBody& body);
  void ApplyMass(PhysicsBody& body);
  void KeepTouching(b2Body& body);
  void KeepTouching(const Collider& c);
  void SyncBody(PhysicsBody& body);
  // Brings every body up to date with its transform; queries call it too, so they see this frame's moves.
  void SyncTransforms();
  void SyncRigidbodies();
  // Puts to rest the bodies that only follow their transforms and did not move (see Step).
  void RestUnmoved();
  void WriteBack();
  void Deliver(const Event& e);

  void BeginContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  b2World world_;
  std::vector<std::unique_ptr<PhysicsBody>> pool_;
  std::vector<PhysicsBody*> spare_;
  std::vector<PhysicsBody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Event> events_;
  // Pairs touching before an internal rebuild (a kinematic switch, a collider changing body): their contact
  // is remade on the next step, which must not count as a new enter.
  std::vector<Pair> touching_;
  std::vector<Collider*> scratch_;
  std::vector<PhysicsBody*> switched_;
};
