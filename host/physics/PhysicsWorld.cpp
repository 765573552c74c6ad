#include "host/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "host/log/Log.h"
#include "host/physics/Collider.h"
#include "host/physics/Collision.h"
#include "host/physics/FloorContact.h"
#include "host/physics/PhysicsTuning.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"

namespace {
using namespace PhysicsTuning;

bool Live(const Collider& c) { return c.isActiveAndEnabled(); }

// A collider without a body is static and contributes no push.
Vector2 Shift(const PhysicsBody* body) { return body ? body->shift : Vector2(0); }

// Two outlines thus touch within a gap of 0.02, an outline and a circle within 0.01, and two
// circles only when they overlap.
float SkinOf(const FloorShape& s) { return s.IsCircle() ? 0.0f : kSkin; }

bool InMask(const Collider& c, std::uint32_t mask) {
  const int layer = c.gameObject->layer;
  // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 or
  // more is undefined.
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

bool BoxesMeet(Vector2 lo, Vector2 hi, Vector2 lo2, Vector2 hi2) {
  // Boxes that just touch count as meeting; a NaN in any bound makes the answer false.
  return lo.x <= hi2.x && lo2.x <= hi.x && lo.y <= hi2.y && lo2.y <= hi.y;
}

// An object hears of a contact only while both colliders are still in the world; once it does, all its
// components hear of it, disabled ones included (see Physics.h).
template <class Hook>
void CallAll(Collider& self, Collider& other, Hook hook) {
  if (!Live(self) || !Live(other)) return;
  const auto& components = self.gameObject->components();
  // The count is taken before the first hook runs, so components appended by a hook are not called
  // for this contact. Indexing also survives the vector reallocating.
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n; ++i) hook(*components[i]);
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
  // Bodies made up front too: a busy wave's bullets then take spare ones instead of new ones.
  constexpr std::size_t kInitialBodies = 256;
  pool_.reserve(kInitialBodies);
  spare_.reserve(kInitialBodies);
  for (std::size_t i = 0; i < kInitialBodies; ++i)
    spare_.push_back(pool_.emplace_back(std::make_unique<PhysicsBody>()).get());
  bodies_.reserve(kInitialBodies);
  colliders_.reserve(1024);
  candidates_.reserve(1024);
  pairs_.reserve(1024);
  touching_.Reset(512);
  wasTouching_.Reset(512);
  events_.reserve(256);
  under_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---- membership ----

void PhysicsWorld::Add(Collider& c) {
  if (c.serial_) return;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  c.parentSeen_ = c.transform->parent();
  SetBody(c, BodyFor(c));
  c.dimensionsSeen_ = Vector4(-1);  // builds its shape at the next look
  Join(c);
}

void PhysicsWorld::Join(Collider& c) {
  c.serial_ = nextSerial_++;
  c.registeredTrigger_ = c.isTrigger;
  broad_.Insert(c, c.box_, c.serial_);
}

void PhysicsWorld::Remove(Collider& c) {
  if (!c.serial_) return;
  broad_.Erase(c.serial_);
  colliders_[c.slot_] = nullptr;
  ++holes_;
  c.serial_ = 0;
  SetBody(c, nullptr);
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.body_) return;
  rb.body_ = CreateBody(rb);
  // Must follow the assignment above, since BodyFor reads the body from the Rigidbody.
  RehomeUnder(*rb.transform);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  PhysicsBody* body = rb.body_;
  if (!body) return;
  rb.body_ = nullptr;
  RehomeUnder(*rb.transform);
  // Riders that were re-parented away since the last step still point at it.
  if (body->riders > 0)
    for (Collider* c : colliders_)
      if (c && c->body_ == body) SetBody(*c, BodyFor(*c));
  DestroyBody(body);
}

PhysicsBody* PhysicsWorld::CreateBody(Rigidbody& rb) {
  PhysicsBody* body;
  if (spare_.empty()) {
    pool_.push_back(std::make_unique<PhysicsBody>());
    body = pool_.back().get();
  } else {
    body = spare_.back();
    spare_.pop_back();
  }
  *body = PhysicsBody{};
  body->owner = rb.gameObject;
  body->rigidbody = &rb;
  // Gives the first step a starting point; otherwise a kinematic body's first shift would be
  // measured from the world origin.
  body->position = rb.transform->position();
  body->slot = bodies_.size();
  bodies_.push_back(body);
  return body;
}

// Moves the last body into the freed slot, so removal costs the same for any list length but
// changes the order. When the body is itself the last, the assignments change nothing.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
  PhysicsBody* last = bodies_.back();
  bodies_[body->slot] = last;
  last->slot = body->slot;
  bodies_.pop_back();
  spare_.push_back(body);
}

PhysicsBody* PhysicsWorld::BodyFor(const Collider& c) {
  const Rigidbody* rb = c.attachedRigidbody();
  // Null means static: no Rigidbody applies, or it has no body in the world.
  return rb ? rb->body_ : nullptr;
}

void PhysicsWorld::RehomeUnder(const Transform& root) {
  // Walks the object's own subtree (a bullet's few parts) rather than every collider in the world.
  under_.clear();
  root.gameObject->GetComponentsInChildren<Collider>(under_, true);
  for (Collider* c : under_)
    if (c->serial_) SetBody(*c, BodyFor(*c));
}

void PhysicsWorld::SetBody(Collider& c, PhysicsBody* body) {
  if (c.body_) --c.body_->riders;
  c.body_ = body;
  if (body) ++body->riders;
}

// ---- keeping shapes in step with transforms ----

namespace {
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

inline void PhysicsWorld::SyncShape(Collider& c) {
  const Transform& t = *c.transform;
  const Vector4 dimensions = c.Dimensions();
  // Byte for byte: a value that did not change projects to the shape it gave before.
  const bool sameSizes = SameBytes(c.center, c.centerSeen_) && SameBytes(dimensions, c.dimensionsSeen_);
  if (t.AncestorsPassThrough()) {
    // The local values are the world placement: no map to check or work out (most colliders sit at the top
    // or under a pool at the origin).
    const bool sameLinear = c.seenBy_ == Collider::Seen::Local && SameBytes(t.localRotation, c.rotationSeen_) &&
                            SameBytes(t.localScale, c.scaleSeen_);
    if (sameLinear && sameSizes && SameBytes(t.localPosition, c.positionSeen_)) return;
    c.positionSeen_ = t.localPosition;
    if (c.round_ && sameLinear && sameSizes) {
      MoveCircle(c, t.localPosition);
    } else {
      c.rotationSeen_ = t.localRotation;
      c.scaleSeen_ = t.localScale;
      Project(c, WorldMatrix::Local(t), dimensions);
    }
    c.seenBy_ = Collider::Seen::Local;
  } else {
    std::uint32_t version;
    const WorldMatrix& world = t.world(version);
    if (c.seenBy_ == Collider::Seen::World && version == c.worldVersionSeen_ && sameSizes) return;
    c.worldVersionSeen_ = version;
    if (c.round_ && sameSizes && SameBytes(world.linear, c.linearSeen_))
      MoveCircle(c, world.translation);
    else
      Project(c, world, dimensions);
    c.seenBy_ = Collider::Seen::World;
  }
  const bool finite = std::isfinite(c.lo_.x + c.lo_.y + c.hi_.x + c.hi_.y);
  if (!finite && !c.broken_) LogBroken(c);
  c.broken_ = !finite;
}

void PhysicsWorld::LogBroken(const Collider& c) {
  Log::Line("physics: \"" + c.gameObject->name + "\" left out of the step: its place or size is not finite");
}

void PhysicsWorld::MoveCircle(Collider& c, const Vector3& origin) {
  // The same sum as the map's own Apply, so the centre is the one a full projection gives.
  const Vector3 at = c.offsetSeen_ + origin;
  FloorShape& circle = c.shape_;
  circle.centre = {at.x, at.z};
  c.lo_ = circle.centre - Vector2(circle.radius);
  c.hi_ = circle.centre + Vector2(circle.radius);
}

void PhysicsWorld::Project(Collider& c, const WorldMatrix& world, const Vector4& dimensions) {
  c.centerSeen_ = c.center;
  c.dimensionsSeen_ = dimensions;
  c.linearSeen_ = world.linear;
  c.offsetSeen_ = world.linear * c.center;
  c.Project(world, c.shape_);
  c.shape_.Bounds(c.lo_, c.hi_);
}

void PhysicsWorld::ReadBodies(float dt) {
  for (PhysicsBody* body : bodies_) {
    const Rigidbody& rb = *body->rigidbody;
    const Vector3 was = body->position;
    body->position = body->owner->transform.position();
    body->moved = {0, 0};
    body->reach = 1e30f;
    body->dynamic = !rb.isKinematic;
    if (!body->dynamic) {
      const Vector2 shift = Flat(body->position - was);
      body->shift = std::isfinite(shift.x) && std::isfinite(shift.y) ? shift : Vector2(0);
      body->velocity = body->sweep = {0, 0};
      continue;
    }
    body->shift = {0, 0};
    body->inverseMass = 1 / std::max(rb.mass, 1e-4f);
    Vector2 v = Flat(rb.velocity) / (1 + dt * std::max(rb.drag, 0.0f));
    const float speed = glm::length(v);
    if (!std::isfinite(speed)) {
      v = Vector2(0);  // a broken velocity must not carry the body off to nowhere
    } else if (speed > kTopSpeed) {
      v *= kTopSpeed / speed;
      if (!cutLogged_) {
        cutLogged_ = true;
        Log::Line("physics: \"" + body->owner->name + "\" asked for " + std::to_string(speed) +
                  " units per second; cut to the top speed");
      }
    }
    body->velocity = v;
    body->sweep = v * dt;
  }
}

inline void PhysicsWorld::WriteBox(Collider& c) {
  SweepAndPrune::Box& box = c.box_;
  box.lo = c.lo_ - Vector2(kMargin / 2);
  box.hi = c.hi_ + Vector2(kMargin / 2);
  box.moves = c.body_ != nullptr;
  box.finite = !c.broken_;
  // A dynamic body's box covers its whole move, so the solver sees what it runs into.
  if (c.body_ && c.body_->dynamic) {
    const Vector2 move = c.body_->sweep;
    box.lo += glm::min(move, Vector2(0));
    box.hi += glm::max(move, Vector2(0));
  }
}

void PhysicsWorld::SyncColliders() {
  // One pass: the holes closed, then each collider's kind, body, shape and box brought up to date.
  std::size_t kept = 0;
  for (std::size_t i = 0, n = colliders_.size(); i < n; ++i) {
    Collider* c = colliders_[i];
    if (!c) continue;
    if (holes_) {
      c->slot_ = kept;
      colliders_[kept] = c;
    }
    ++kept;
    if (c->isTrigger != c->registeredTrigger_) {
      // A different kind of collider: its pairs start afresh.
      broad_.Erase(c->serial_);
      Join(*c);
    }
    if (c->transform->parent() != c->parentSeen_) {
      c->parentSeen_ = c->transform->parent();
      SetBody(*c, BodyFor(*c));
    }
    SyncShape(*c);
    WriteBox(*c);
    if (!c->body_ || c->registeredTrigger_ || c->broken_) continue;
    const Vector2 size = c->hi_ - c->lo_;
    c->body_->reach = std::min(c->body_->reach, 0.5f * std::min(size.x, size.y));
  }
  colliders_.resize(kept);
  holes_ = 0;
}

// ---- pairs ----

bool PhysicsWorld::Meet(const Collider& a, const Collider& b) const {
  if (a.body_ == b.body_) return false;  // one compound body, or both static
  const bool trigger = a.registeredTrigger_ || b.registeredTrigger_;
  // Solid pairs need a dynamic side. Trigger pairs need only some body, which the first test
  // ensures: two different pointers cannot both be null.
  if (!trigger && !(a.body_ && a.body_->dynamic) && !(b.body_ && b.body_->dynamic)) return false;
  return !a.transform->IsChildOf(b.transform) && !b.transform->IsChildOf(a.transform);
}

void PhysicsWorld::FindPairs() {
  broad_.Update(candidates_);
  pairs_.clear();
  for (const Pair& p : candidates_)
    if (Meet(*p.a, *p.b)) pairs_.push_back(p);
}

void PhysicsWorld::DetectTouching() {
  const std::size_t firstEvent = events_.size();
  touching_.Reset(pairs_.size());
  solver_.Clear();
  FloorContact contact;
  for (const Pair& p : pairs_) {
    const float skin = SkinOf(p.a->shape_) + SkinOf(p.b->shape_);
    const bool trigger = p.a->registeredTrigger_ || p.b->registeredTrigger_;
    const bool touching = BoxesMeet(p.a->lo_, p.a->hi_ + Vector2(skin), p.b->lo_, p.b->hi_ + Vector2(skin)) &&
                          FloorContact::Between(p.a->shape_, p.b->shape_, skin, contact, !trigger) &&
                          contact.separation < skin;
    if (!trigger) {
      // Overlap the bodies' own moves do not explain (one placed inside a wall) eases out instead of jumping.
      float floor = -kSlop;
      if (touching) {
        const float pushedIn = glm::length(Shift(p.a->body_) - Shift(p.b->body_));
        const float placed = -(contact.separation - skin + kSlop) - pushedIn;
        if (placed > 0) floor -= placed * (1 - kEaseRate);
      }
      solver_.Add({{&p.a->shape_, p.a->lo_, p.a->hi_, p.a->body_},
                   {&p.b->shape_, p.b->lo_, p.b->hi_, p.b->body_},
                   skin,
                   contact.normal,
                   touching,
                   floor});
    }
    if (!touching) continue;
    const std::uint32_t sa = p.a->serial_, sb = p.b->serial_;
    const std::uint64_t key = (std::uint64_t{std::min(sa, sb)} << 32) | std::max(sa, sb);
    touching_.Insert(key);
    if (wasTouching_.Contains(key)) continue;
    // The older collider hears first.
    if (sa < sb)
      events_.push_back({key, p.a, p.b, trigger, contact.normal, contact.points, contact.count});
    else
      events_.push_back({key, p.b, p.a, trigger, -contact.normal, contact.points, contact.count});
  }
  // Newest pairs first, by when their colliders joined the world (as a contact list that gains new contacts
  // at its head would report them), whatever the sweep's order.
  std::sort(events_.begin() + static_cast<std::ptrdiff_t>(firstEvent), events_.end(),
            [](const Event& x, const Event& y) { return x.key > y.key; });
  touching_.swap(wasTouching_);
}

// ---- stepping ----

void PhysicsWorld::WriteBack() {
  for (PhysicsBody* body : bodies_) {
    if (!body->dynamic) continue;
    Rigidbody& rb = *body->rigidbody;
    // Only the floor components are replaced; the Rigidbody's vertical velocity stays as it was.
    rb.velocity.x = body->velocity.x;
    rb.velocity.z = body->velocity.y;
    // A body that did not move leaves its transform untouched.
    if (body->moved == Vector2(0)) continue;
    body->position += Vector3(body->moved.x, 0, body->moved.y);
    body->owner->transform.SetPosition(body->position);
  }
}

void PhysicsWorld::Step(float dt) {
  ReadBodies(dt);
  SyncColliders();
  FindPairs();
  DetectTouching();
  solver_.Solve(bodies_, dt);
  WriteBack();
}

// ---- events ----

void PhysicsWorld::DispatchEvents() {
  // Index loop on a stable buffer: callbacks switch objects but add no contacts (only a step does).
  for (std::size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
  events_.clear();
}

void PhysicsWorld::Deliver(const Event& e) {
  Collider& a = *e.a;
  Collider& b = *e.b;
  if (e.trigger) {
    // Each side checks afresh that both colliders are live, so if a's hooks disable one, b is not
    // told.
    CallAll(a, b, [&](Component& c) { c.OnTriggerEnter(b); });
    CallAll(b, a, [&](Component& c) { c.OnTriggerEnter(a); });
    return;
  }
  auto describe = [&](Collider& self, Collider& other, Vector2 towardsSelf) {
    Collision col;
    col.collider = &other;
    col.gameObject = other.gameObject;
    col.transform = other.transform;
    col.contactCount = e.count;
    // Contacts have no height of their own, so they take that of the object being told.
    const float y = self.transform->position().y;
    for (int i = 0; i < e.count; ++i)
      col.contacts[i] = {{e.points[i].x, y, e.points[i].y}, {towardsSelf.x, 0, towardsSelf.y}};
    return col;
  };
  // The stored normal runs from a to b, and each side is given the one pointing towards itself,
  // hence the minus for a.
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
  // Rejects a ray pointing straight up or down, which has no floor direction; the negated
  // comparison also catches a NaN distance.
  if (len < 1e-6f || !(maxDistance > 0)) return false;
  const Vector2 from = Flat(origin), d = flat / len;
  // An endless reach times a zero direction component would be NaN and spoil the box.
  float reach = std::min(maxDistance, kFarthestRay);
  const Vector2 to = from + d * reach;
  const Vector2 lo = glm::min(from, to), hi = glm::max(from, to);
  Collider* best = nullptr;
  Vector2 normal;
  for (Collider* c : colliders_) {
    if (!c || !InMask(*c, layerMask)) continue;
    // Brings the shape up to date, so the ray sees transforms changed since the last step.
    SyncShape(*c);
    if (!BoxesMeet(lo, hi, c->lo_, c->hi_)) continue;
    float distance;
    Vector2 n;
    // Reach shrinks to the nearest hit so far, so later colliders must be closer and a tie keeps
    // the first. Without a hit yet, one exactly at the full distance still counts.
    if (!c->shape_.Raycast(from, d, reach, distance, n) || (best && distance >= reach)) continue;
    best = c;
    reach = distance;
    normal = n;
  }
  if (!best) return false;
  hit.collider = best;
  hit.gameObject = best->gameObject;
  hit.transform = best->transform;
  hit.point = {from.x + d.x * reach, origin.y, from.y + d.y * reach};
  hit.normal = {normal.x, 0, normal.y};
  hit.distance = reach;
  return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                                 std::uint32_t layerMask) {
  // Cleared before the radius check, so a negative or NaN radius leaves an empty list and no stale
  // results.
  results.clear();
  if (!(radius >= 0)) return;
  const Vector2 at = Flat(centre);
  const Vector2 lo = at - Vector2(radius), hi = at + Vector2(radius);
  for (Collider* c : colliders_) {
    if (!c || !InMask(*c, layerMask)) continue;
    SyncShape(*c);
    // The distance is zero inside a shape, so a radius of zero finds what lies over the point.
    if (BoxesMeet(lo, hi, c->lo_, c->hi_) && c->shape_.DistanceTo(at) <= radius) results.push_back(c);
  }
}
