#pragma once
// Keeps dynamic bodies out of the solids they meet during a step. Friction-free and without bounce:
// - contacts touching at the step's start take out the velocity that closes them, as an inelastic hit split
//   by mass (a wall or a kinematic body takes none of it);
// - each body then moves; one that would cover more than its reach goes in sub-steps, so it cannot pass
//   through a wall or a kinematic body;
// - position passes then push overlapping bodies apart, split by mass, so that a crowd pressed into a corner
//   holds apart (a small overlap is left, so resting contacts stay touching); walls and kinematic bodies push
//   a body fully out of what it moved into, and they have the last word.
// It does not stack bodies, turn them, or keep a crowd crushed between a kinematic body and a wall outside
// both: such a body ends partly inside one of them.
#include <vector>

#include "host/physics/FloorShape.h"
#include "host/physics/PhysicsBody.h"

class ContactSolver {
 public:
  struct Side {
    const FloorShape* shape;
    Vector2 lo, hi;     // the shape's box
    PhysicsBody* body;  // null for a static collider
  };
  struct Contact {
    Side a, b;
    float skin;      // how far apart the surfaces still touch
    Vector2 normal;  // from a to b, at the start
    bool touching;   // at the start
    // Against a wall or kinematic body: the least separation past the skin allowed at the step's end. A
    // resting contact's slop, or less for a body placed deeper inside, which then comes out gradually.
    float floor;
    float impulse = 0;  // the velocity pass's push so far
  };

  ContactSolver();
  void Clear() { contacts_.clear(); }
  void Add(const Contact& c) { contacts_.push_back(c); }
  void Solve(const std::vector<PhysicsBody*>& bodies, float dt);

 private:
  // The contact's separation past its skin as the bodies stand now, and its normal; false when the boxes
  // are apart.
  static bool Measure(const Contact& c, float& separation, Vector2& normal);
  void TakeClosingVelocity();
  void Move(const std::vector<PhysicsBody*>& bodies, float dt);
  void Relax();
  // Pushes the dynamic side out of a wall or kinematic body it moved into, to the contact's floor; true when
  // it did.
  static bool Stop(const Contact& c, const PhysicsBody* only);

  std::vector<Contact> contacts_;
};
