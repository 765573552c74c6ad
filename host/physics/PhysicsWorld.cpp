#include "host/physics/PhysicsWorld.h"

#include <algorithm>

#include "host/physics/Collider.h"
#include "host/physics/Collision.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs a finite segment; no arena is this long.
constexpr float kFarthestRay = 1.0e5f;

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

bool Live(const Collider& c) { return c.isActiveAndEnabled(); }

bool InMask(const Collider& c, std::uint32_t mask) {
  const int layer = c.gameObject->layer;
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

// Outlines are already convex and counter-clockwise with no tiny edges, so Box2D's own hull pass (Set) is
// skipped: this fills what Set would.
void SetPolygon(b2PolygonShape& poly, const FloorShape& s) {
  poly.m_count = s.count;
  b2Vec2 centroid(0, 0);
  float area = 0;
  const b2Vec2 origin(s.points[0].x, s.points[0].y);
  for (int i = 0; i < s.count; ++i) {
    const b2Vec2 v(s.points[i].x, s.points[i].y);
    const b2Vec2 next(s.points[(i + 1) % s.count].x, s.points[(i + 1) % s.count].y);
    poly.m_vertices[i] = v;
    b2Vec2 edge = next - v;
    edge.Normalize();
    poly.m_normals[i] = b2Cross(edge, 1.0f);
    const float triangle = 0.5f * b2Cross(v - origin, next - origin);
    area += triangle;
    centroid += (triangle / 3.0f) * (v - origin + next - origin);
  }
  poly.m_centroid = origin + (1.0f / area) * centroid;
}

// The fixture's shape back in world x–z (bodies never turn, so only the position moves it).
FloorShape WorldShapeOf(const b2Fixture& f) {
  const b2Vec2 at = f.GetBody()->GetPosition();
  const b2Shape* shape = f.GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(shape);
    return FloorShape::Circle({circle->m_p.x + at.x, circle->m_p.y + at.y}, circle->m_radius);
  }
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  FloorShape s;
  s.count = poly->m_count;
  for (int i = 0; i < poly->m_count; ++i) s.points[i] = {poly->m_vertices[i].x + at.x, poly->m_vertices[i].y + at.y};
  return s;
}

// An object hears of a contact only while both colliders are still in the world; once it does, all its
// components hear of it, disabled ones included (as in the usual engines).
template <class Hook>
void CallAll(Collider& self, Collider& other, Hook hook) {
  if (!Live(self) || !Live(other)) return;
  const auto& components = self.gameObject->components();
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n; ++i) hook(*components[i]);
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, 0)) {
  world_.SetAllowSleeping(false);
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  events_.reserve(256);
  touching_.reserve(64);
  scratch_.reserve(64);
  switched_.reserve(64);
  bodies_.reserve(1024);
  colliders_.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---- membership ----

void PhysicsWorld::Add(Collider& c) {
  if (c.body_) return;
  Attach(c);
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (!c.body_) return;
  Detach(c);
  Forget(c);
}

void PhysicsWorld::Forget(Collider& c) {
  Collider* last = colliders_.back();
  colliders_[c.slot_] = last;
  last->slot_ = c.slot_;
  colliders_.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.body_) return;
  PhysicsBody* body = CreateBody(*rb.gameObject, rb.isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body->rigidbody = &rb;
  body->kinematic = rb.isKinematic;
  rb.body_ = body;
  if (!body->kinematic) ApplyMass(*body);
  RehomeUnder(*rb.transform);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  PhysicsBody* body = rb.body_;
  if (!body) return;
  KeepTouching(*body->body);
  scratch_ = body->colliders;
  for (Collider* c : scratch_) Detach(*c);
  rb.body_ = nullptr;
  DestroyBody(body);
  for (Collider* c : scratch_) {
    if (Live(*c))
      Attach(*c);
    else
      Forget(*c);
  }
  RehomeUnder(*rb.transform);
}

PhysicsBody* PhysicsWorld::CreateBody(GameObject& owner, b2BodyType type) {
  PhysicsBody* body;
  if (spare_.empty()) {
    pool_.push_back(std::make_unique<PhysicsBody>());
    body = pool_.back().get();
    body->colliders.reserve(8);
  } else {
    body = spare_.back();
    spare_.pop_back();
  }
  body->owner = &owner;
  body->rigidbody = nullptr;
  body->colliders.clear();
  body->position = owner.transform.position();
  body->kinematic = type == b2_kinematicBody;
  body->mass = -1;
  body->drag = 0;
  body->stirred = true;
  b2BodyDef def;
  def.type = type;
  def.position.Set(body->position.x, body->position.z);
  def.fixedRotation = true;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->body = world_.CreateBody(&def);
  body->slot = bodies_.size();
  bodies_.push_back(body);
  return body;
}

void PhysicsWorld::DestroyBody(PhysicsBody* body) {
  world_.DestroyBody(body->body);
  body->body = nullptr;
  PhysicsBody* last = bodies_.back();
  bodies_[body->slot] = last;
  last->slot = body->slot;
  bodies_.pop_back();
  spare_.push_back(body);
}

PhysicsBody* PhysicsWorld::HomeFor(const Collider& c) const {
  const Rigidbody* rb = c.attachedRigidbody();
  if (!rb || !rb->body_) return nullptr;
  // A trigger on a kinematic body would meet nothing static: it keeps a body of its own.
  if (c.isTrigger && rb->body_->kinematic) return nullptr;
  return rb->body_;
}

void PhysicsWorld::Attach(Collider& c) {
  PhysicsBody* body = HomeFor(c);
  c.ownsBody_ = body == nullptr;
  if (body)
    SyncBody(*body);  // the new shape is laid out relative to where the body stands now
  else
    body = CreateBody(*c.gameObject, c.isTrigger ? b2_dynamicBody : b2_staticBody);

  const WorldMatrix world = WorldMatrix::Of(*c.transform);
  const FloorShape s = c.Project(world).Offset(-Flat(body->position));
  b2CircleShape circle;
  b2PolygonShape poly;
  b2FixtureDef def;
  if (s.IsCircle()) {
    circle.m_p.Set(s.centre.x, s.centre.y);
    circle.m_radius = s.radius;
    def.shape = &circle;
  } else {
    SetPolygon(poly, s);
    def.shape = &poly;
  }
  def.isSensor = c.isTrigger;
  def.friction = 0;
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.body_ = body;
  c.registeredTrigger_ = c.isTrigger;
  c.centerSeen_ = c.center;
  c.dimensionsSeen_ = c.Dimensions();
  c.axesSeen_ = world.linear;
  c.offsetSeen_ = world.translation - body->position;
  c.parentSeen_ = c.transform->parent();
  c.attached_ = c.attachedRigidbody();
  c.fixture_ = body->body->CreateFixture(&def);
  body->colliders.push_back(&c);
  body->stirred = true;
  if (body->rigidbody && !body->kinematic) ApplyMass(*body);
}

void PhysicsWorld::Detach(Collider& c) {
  PhysicsBody* body = c.body_;
  std::erase(body->colliders, &c);
  if (c.ownsBody_) {
    DestroyBody(body);
  } else {
    body->body->DestroyFixture(c.fixture_);
    if (body->rigidbody && !body->kinematic) ApplyMass(*body);
  }
  c.body_ = nullptr;
  c.fixture_ = nullptr;
  c.ownsBody_ = false;
}

void PhysicsWorld::Rehome(Collider& c) {
  KeepTouching(c);
  Detach(c);
  Attach(c);
}

void PhysicsWorld::RehomeUnder(const Transform& root) {
  scratch_.clear();
  for (Collider* c : colliders_)
    if (c->transform->IsChildOf(&root)) scratch_.push_back(c);
  for (Collider* c : scratch_) {
    PhysicsBody* home = HomeFor(*c);
    if (home != (c->ownsBody_ ? nullptr : c->body_)) {
      Rehome(*c);
    } else if (Rigidbody* now = c->attachedRigidbody(); now != c->attached_) {
      c->attached_ = now;
      c->fixture_->Refilter();
      c->body_->stirred = true;
    }
  }
}

void PhysicsWorld::ApplyMass(PhysicsBody& body) {
  // Box2D derives mass from the shapes; the body's own mass wins, centred on the object's origin.
  b2MassData data;
  data.mass = std::max(body.rigidbody->mass, 1e-4f);
  data.center.SetZero();
  data.I = 0;
  body.body->SetMassData(&data);
  body.mass = body.rigidbody->mass;
}

void PhysicsWorld::KeepTouching(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->contact->IsTouching())
      touching_.push_back({ColliderOf(e->contact->GetFixtureA()), ColliderOf(e->contact->GetFixtureB())});
}

void PhysicsWorld::KeepTouching(const Collider& c) {
  for (b2ContactEdge* e = c.body_->body->GetContactList(); e; e = e->next) {
    b2Fixture* a = e->contact->GetFixtureA();
    b2Fixture* b = e->contact->GetFixtureB();
    if (e->contact->IsTouching() && (a == c.fixture_ || b == c.fixture_))
      touching_.push_back({ColliderOf(a), ColliderOf(b)});
  }
}

// ---- keeping bodies in step with transforms ----

void PhysicsWorld::Reshape(Collider& c, const WorldMatrix& world, const PhysicsBody& body) {
  const FloorShape s = c.Project(world).Offset(-Flat(body.position));
  b2Shape* shape = c.fixture_->GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    auto* circle = static_cast<b2CircleShape*>(shape);
    circle->m_p.Set(s.centre.x, s.centre.y);
    circle->m_radius = s.radius;
  } else {
    SetPolygon(*static_cast<b2PolygonShape*>(shape), s);
  }
  c.centerSeen_ = c.center;
  c.dimensionsSeen_ = c.Dimensions();
  c.axesSeen_ = world.linear;
  c.offsetSeen_ = world.translation - body.position;
}

void PhysicsWorld::SyncBody(PhysicsBody& body) {
  const WorldMatrix owner = WorldMatrix::Of(body.owner->transform);
  const bool moved = owner.translation != body.position;
  body.position = owner.translation;
  bool reshaped = false;
  for (Collider* c : body.colliders) {
    const WorldMatrix world = c->gameObject == body.owner ? owner : WorldMatrix::Of(*c->transform);
    if (world.linear != c->axesSeen_ || world.translation - body.position != c->offsetSeen_ ||
        c->center != c->centerSeen_ || c->Dimensions() != c->dimensionsSeen_) {
      Reshape(*c, world, body);
      reshaped = true;
    }
  }
  // Also refreshes the broad phase after a shape changed in place.
  if (moved || reshaped) {
    body.body->SetTransform({body.position.x, body.position.z}, 0);
    body.stirred = true;
  }
}

void PhysicsWorld::SyncTransforms() {
  scratch_.clear();
  for (Collider* c : colliders_)
    if (c->isTrigger != c->registeredTrigger_ || c->transform->parent() != c->parentSeen_) scratch_.push_back(c);
  for (Collider* c : scratch_) {
    if (c->isTrigger != c->registeredTrigger_) {
      Detach(*c);
      Attach(*c);
    } else {
      // Re-parented: it may ride another body now, and the filter's rules may have changed.
      Rehome(*c);
    }
  }
  for (PhysicsBody* body : bodies_) SyncBody(*body);
}

void PhysicsWorld::SyncRigidbodies() {
  switched_.clear();
  for (PhysicsBody* body : bodies_)
    if (body->rigidbody && body->rigidbody->isKinematic != body->kinematic) switched_.push_back(body);
  for (PhysicsBody* body : switched_) {
    b2Body& b = *body->body;
    KeepTouching(b);
    body->kinematic = body->rigidbody->isKinematic;
    b.SetType(body->kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D would remake the contacts only at the end of the coming step; this has them made before it,
    // so the kept pairs meet them within that step.
    b.SetTransform(b.GetPosition(), 0);
    body->stirred = true;
    if (!body->kinematic) ApplyMass(*body);
    // Triggers ride only dynamic bodies.
    RehomeUnder(*body->rigidbody->transform);
  }
  for (PhysicsBody* body : bodies_) {
    Rigidbody* rb = body->rigidbody;
    if (!rb) continue;
    b2Body& b = *body->body;
    if (body->kinematic) {
      b.SetLinearVelocity(b2Vec2_zero);
      continue;
    }
    if (rb->mass != body->mass) ApplyMass(*body);
    if (rb->drag != body->drag) {
      body->drag = rb->drag;
      b.SetLinearDamping(std::max(rb->drag, 0.0f));
    }
    b.SetLinearVelocity({rb->velocity.x, rb->velocity.z});
  }
}

void PhysicsWorld::WriteBack() {
  for (PhysicsBody* body : bodies_) {
    Rigidbody* rb = body->rigidbody;
    if (!rb || body->kinematic) continue;
    const b2Vec2 p = body->body->GetPosition();
    const b2Vec2 v = body->body->GetLinearVelocity();
    rb->velocity.x = v.x;
    rb->velocity.z = v.y;
    Vector3& seen = body->position;
    if (p.x == seen.x && p.y == seen.z) continue;
    seen = {p.x, seen.y, p.y};
    body->owner->transform.SetPosition(seen);
  }
}

// Box2D solves every awake body as an island of its own, at a fixed cost each, and updates only the contacts
// with an awake side. Bodies that move only by their transforms (kinematic ones, lone colliders) need to be
// awake only in a step after they moved or changed: a contact of two bodies at rest cannot begin. A static
// body that moved or came could begin a contact with any body at rest, so such a step wakes them all.
// (Dynamic Rigidbodies stay awake: the solver moves them.)
void PhysicsWorld::RestUnmoved() {
  bool staticStirred = false;
  for (const PhysicsBody* body : bodies_)
    staticStirred |= body->stirred && body->body->GetType() == b2_staticBody;
  for (PhysicsBody* body : bodies_) {
    b2Body& b = *body->body;
    const bool followsTransform = b.GetType() != b2_staticBody && (!body->rigidbody || body->kinematic);
    // A body without fixtures (a kinematic Rigidbody whose triggers have bodies of their own) meets nothing.
    if (followsTransform) b.SetAwake(!body->colliders.empty() && (body->stirred || staticStirred));
    body->stirred = false;
  }
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  SyncRigidbodies();
  RestUnmoved();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  touching_.clear();
  WriteBack();
}

// ---- contacts ----

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider* a = ColliderOf(fa);
  const Collider* b = ColliderOf(fb);
  if (a->transform->IsChildOf(b->transform) || b->transform->IsChildOf(a->transform)) return false;
  if (fa->IsSensor() || fb->IsSensor()) return a->attached_ || b->attached_;
  return true;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  Collider* a = ColliderOf(contact->GetFixtureA());
  Collider* b = ColliderOf(contact->GetFixtureB());
  const auto kept = std::find_if(touching_.begin(), touching_.end(),
                                 [&](const Pair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
  if (kept != touching_.end()) {
    *kept = touching_.back();
    touching_.pop_back();
    return;
  }
  Event e{a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), b2Vec2_zero, {}, 0};
  if (!e.trigger) {
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    e.normal = m.normal;
    e.count = std::max(contact->GetManifold()->pointCount, 1);
    e.points[0] = m.points[0];
    e.points[1] = m.points[1];
  }
  events_.push_back(e);
}

void PhysicsWorld::DispatchEvents() {
  // Index loop on a stable buffer: callbacks switch objects but add no contacts (only a step does).
  for (std::size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
  events_.clear();
}

void PhysicsWorld::Deliver(const Event& e) {
  Collider& a = *e.a;
  Collider& b = *e.b;
  if (e.trigger) {
    CallAll(a, b, [&](Component& c) { c.OnTriggerEnter(b); });
    CallAll(b, a, [&](Component& c) { c.OnTriggerEnter(a); });
    return;
  }
  auto describe = [&](Collider& self, Collider& other, b2Vec2 towardsSelf) {
    Collision col;
    col.collider = &other;
    col.gameObject = other.gameObject;
    col.transform = other.transform;
    col.contactCount = e.count;
    const float y = self.transform->position().y;
    for (int i = 0; i < e.count; ++i)
      col.contacts[i] = {{e.points[i].x, y, e.points[i].y}, {towardsSelf.x, 0, towardsSelf.y}};
    return col;
  };
  const Collision forA = describe(a, b, -e.normal);
  CallAll(a, b, [&](Component& c) { c.OnCollisionEnter(forA); });
  const Collision forB = describe(b, a, e.normal);
  CallAll(b, a, [&](Component& c) { c.OnCollisionEnter(forB); });
}

// ---- queries ----

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask) {
  const Vector2 flat = Flat(direction);
  const float len = glm::length(flat);
  if (len < 1e-6f || !(maxDistance > 0)) return false;
  SyncTransforms();
  const float reach = std::min(maxDistance, kFarthestRay);
  const Vector2 d = flat / len;

  struct Closest : b2RayCastCallback {
    std::uint32_t mask = 0;
    Collider* collider = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
      Collider* c = ColliderOf(f);
      if (!Live(*c) || !InMask(*c, mask)) return -1;  // not there: the ray goes on unclipped
      collider = c;
      point = p;
      normal = n;
      fraction = t;
      return t;
    }
  } closest;
  closest.mask = layerMask;
  const b2Vec2 from(origin.x, origin.z);
  world_.RayCast(&closest, from, from + reach * b2Vec2(d.x, d.y));
  if (!closest.collider) return false;
  hit.collider = closest.collider;
  hit.gameObject = closest.collider->gameObject;
  hit.transform = closest.collider->transform;
  hit.point = {closest.point.x, origin.y, closest.point.y};
  hit.normal = {closest.normal.x, 0, closest.normal.y};
  hit.distance = closest.fraction * reach;
  return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                                 std::uint32_t layerMask) {
  results.clear();
  if (!(radius >= 0)) return;
  SyncTransforms();

  struct Within : b2QueryCallback {
    std::uint32_t mask = 0;
    Vector2 centre;
    float radius = 0;
    std::vector<Collider*>* out = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider* c = ColliderOf(f);
      // The broad phase hands over fattened boxes: confirm against the exact shape.
      if (Live(*c) && InMask(*c, mask) && WorldShapeOf(*f).DistanceTo(centre) <= radius) out->push_back(c);
      return true;
    }
  } within;
  within.mask = layerMask;
  within.centre = Flat(centre);
  within.radius = radius;
  within.out = &results;
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.z - radius);
  box.upperBound.Set(centre.x + radius, centre.z + radius);
  world_.QueryAABB(&within, box);
}
