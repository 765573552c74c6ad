/*
 * Solves one step's contacts in three stages: impulses on the velocities, then the moves, then
 * position passes. Each body gathers its shift in moved, and Measure adds that shift to the shapes
 * and boxes the contacts came with, which are not altered themselves. A null or non-dynamic body
 * weighs zero, so the same formulas serve walls and kinematic bodies.
 */
#include "host/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "host/physics/FloorContact.h"
#include "host/physics/PhysicsTuning.h"

namespace {
using namespace PhysicsTuning;

bool Dynamic(const PhysicsBody* b) { return b && b->dynamic; }
float Weight(const PhysicsBody* b) { return Dynamic(b) ? b->inverseMass : 0.0f; }
Vector2 Moved(const PhysicsBody* b) { return b ? b->moved : Vector2(0); }

// Whether the contact is between a dynamic body and a wall or kinematic body.
const PhysicsBody* LoneDynamic(const ContactSolver::Contact& c) {
  if (Dynamic(c.a.body) == Dynamic(c.b.body)) return nullptr;
  return Dynamic(c.a.body) ? c.a.body : c.b.body;
}

// Splits depth by inverse mass along n, which points from a to b: with weights 1 and 3 and a depth
// of 0.4, a goes back 0.1 and b goes forward 0.3.
void Push(const ContactSolver::Contact& c, Vector2 n, float depth) {
  const float wa = Weight(c.a.body), wb = Weight(c.b.body);
  const float w = wa + wb;
  if (wa > 0) c.a.body->moved -= n * (depth * wa / w);
  if (wb > 0) c.b.body->moved += n * (depth * wb / w);
}

// Takes out only the approach along n, so sliding along the surface goes on. With a lone weight of
// 0.5 and a closing of -4, j is 8 and the body's velocity changes by 4.
void TakeClosing(const ContactSolver::Contact& c, Vector2 n) {
  const float wa = Weight(c.a.body), wb = Weight(c.b.body);
  const Vector2 va = wa > 0 ? c.a.body->velocity : Vector2(0), vb = wb > 0 ? c.b.body->velocity : Vector2(0);
  const float closing = glm::dot(vb - va, n);
  if (closing >= 0) return;
  const float j = -closing / (wa + wb);
  if (wa > 0) c.a.body->velocity -= n * (j * wa);
  if (wb > 0) c.b.body->velocity += n * (j * wb);
}
}  // namespace

ContactSolver::ContactSolver() { contacts_.reserve(512); }

bool ContactSolver::Measure(const Contact& c, float& separation, Vector2& normal) {
  const Vector2 shiftA = Moved(c.a.body), shiftB = Moved(c.b.body);
  const Vector2 loA = c.a.lo + shiftA, hiA = c.a.hi + shiftA, loB = c.b.lo + shiftB, hiB = c.b.hi + shiftB;
  // Boxes further apart than the skin on either axis cannot touch, which spares the exact test.
  if (loA.x > hiB.x + c.skin || loB.x > hiA.x + c.skin || loA.y > hiB.y + c.skin || loB.y > hiA.y + c.skin)
    return false;
  FloorContact contact;
  const FloorShape &a = *c.a.shape, &b = *c.b.shape;
  const bool stillA = shiftA == Vector2(0), stillB = shiftB == Vector2(0);
  auto meet = [&](const FloorShape& x, const FloorShape& y) {
    return FloorContact::Between(x, y, c.skin, contact, false);
  };
  bool near;
  // A shape is copied only when it moved, and two circles (a crowd's bodies) not at all.
  if (a.IsCircle() && b.IsCircle())
    near = FloorContact::BetweenCircles(stillA ? a.centre : a.centre + shiftA, a.radius,
                                        stillB ? b.centre : b.centre + shiftB, b.radius, c.skin, contact);
  else if (stillA)
    near = stillB ? meet(a, b) : meet(a, b.Offset(shiftB));
  else
    near = stillB ? meet(a.Offset(shiftA), b) : meet(a.Offset(shiftA), b.Offset(shiftB));
  if (!near) return false;
  // Zero now means a gap of exactly the skin: with a skin of 0.01, a gap of 0.004 gives -0.006.
  separation = contact.separation - c.skin;
  normal = contact.normal;
  return true;
}

// Sequential impulses: each contact's total push may shrink again in later passes, but never pulls.
void ContactSolver::TakeClosingVelocity() {
  for (Contact& c : contacts_) c.impulse = 0;
  for (int pass = 0; pass < kVelocityPasses; ++pass)
    for (Contact& c : contacts_) {
      if (!c.touching) continue;
      const float wa = Weight(c.a.body), wb = Weight(c.b.body);
      const Vector2 va = wa > 0 ? c.a.body->velocity : Vector2(0), vb = wb > 0 ? c.b.body->velocity : Vector2(0);
      // The clamp is on the running total, not on this pass's share: after a total of 5, a wish
      // for -2 leaves 3, while a wish for -7 stops at 0 and gives back just 5.
      const float total = std::max(c.impulse - glm::dot(vb - va, c.normal) / (wa + wb), 0.0f);
      const float j = total - c.impulse;
      c.impulse = total;
      if (wa > 0) c.a.body->velocity -= c.normal * (j * wa);
      if (wb > 0) c.b.body->velocity += c.normal * (j * wb);
    }
}

bool ContactSolver::Stop(const Contact& c, const PhysicsBody* only) {
  const PhysicsBody* body = LoneDynamic(c);
  // Move names the body it is sub-stepping, so that other bodies' contacts are left alone; null
  // takes whichever side is dynamic.
  if (!body || (only && body != only)) return false;
  float separation;
  Vector2 n;
  if (!Measure(c, separation, n) || separation >= c.floor) return false;
  // Only one side has weight here, so the whole push lands on the dynamic body.
  Push(c, n, c.floor - separation);
  TakeClosing(c, n);
  return true;
}

void ContactSolver::Move(const std::vector<PhysicsBody*>& bodies, float dt) {
  for (PhysicsBody* body : bodies) {
    // A kinematic body's moved is not advanced here; Measure uses whatever it already holds.
    if (!body->dynamic) continue;
    const float move = glm::length(body->velocity) * dt;
    if (move <= body->reach) {
      body->moved += body->velocity * dt;
      continue;
    }
    // A move of 2.5 times the reach takes 3 sub-steps, each within the reach unless kMaxSubsteps
    // cuts the count.
    const int steps = std::min(kMaxSubsteps, static_cast<int>(std::ceil(move / body->reach)));
    const float part = dt / static_cast<float>(steps);
    for (int s = 0; s < steps; ++s) {
      // The velocity is read again each time, because Stop may have taken out the part that runs
      // into a wall.
      body->moved += body->velocity * part;
      for (const Contact& c : contacts_) Stop(c, body);
    }
  }
}

void ContactSolver::Relax() {
  // Pushes smaller than this do not count as work left, so a settled pile ends the passes early.
  constexpr float kSettled = 0.1f * kSlop;
  for (int pass = 0; pass < kPositionPasses; ++pass) {
    bool pushed = false;
    // Each push shows in moved at once, so later contacts in the same pass measure the bodies
    // where earlier ones left them.
    for (const Contact& c : contacts_) {
      if (LoneDynamic(c)) {
        pushed |= Stop(c, nullptr);
        continue;
      }
      float separation;
      Vector2 n;
      if (!Measure(c, separation, n)) continue;
      // Only overlap beyond kSlop is worked off, at kRelaxRate and at most kMaxPushPerPass a pass;
      // within the slop, depth is not positive and the pair is left as it is.
      const float depth = std::min(kRelaxRate * -(separation + kSlop), kMaxPushPerPass);
      if (depth <= 0) continue;
      Push(c, n, depth);
      pushed |= depth > kSettled;
    }
    if (!pushed) break;
  }
}

void ContactSolver::Solve(const std::vector<PhysicsBody*>& bodies, float dt) {
  // Comes before Move, so that bodies already touching do not first travel into each other at
  // their old speed.
  TakeClosingVelocity();
  Move(bodies, dt);
  Relax();
  // Walls and kinematic bodies have the last word, so a crowd pressed against one never ends inside it.
  for (const Contact& c : contacts_) Stop(c, nullptr);
}
