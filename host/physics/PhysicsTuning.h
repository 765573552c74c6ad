#pragma once
// Every limit of the physics world in one place, with its unit and why it has its value. Lengths are world
// units (a hero is about one unit across), times are seconds; one physics step is TimeState::kFixedDelta
// (0.02 s).
//
// What the world does for the game: circles and convex outlines on the floor plane; dynamic bodies moved by
// their velocity, kept out of walls and kinematic bodies and pushed apart from each other; trigger and
// collision enter events. What it does not do: no gravity, no rotation of bodies, no friction, no bounce, no
// exit or stay events, no heights (a collider is its shadow on the floor).
#include "host/time/Time.h"

namespace PhysicsTuning {
// Outlines have a thin skin: shapes touch while their gap is under their skins, so a body resting against a
// wall (or easing out of another body) stays in contact with it instead of flickering in and out.
inline constexpr float kSkin = 0.01f;
// The overlap left in a resting contact, past the skin: too small to see, and it keeps the pair touching so
// that pressing on it again is a velocity the solver takes out, not a new hit.
inline constexpr float kSlop = 0.005f;
// Broad-phase boxes are widened by the two thickest skins, so that every touching pair is found.
inline constexpr float kMargin = 2 * kSkin;

// The top speed of a dynamic body, in units per second. A faster velocity is cut down to it and the cut
// velocity is what the body's Rigidbody reads after the step. Heroes and enemies run at a few units per
// second; a velocity beyond this is a runaway value that would carry a body out of the arena in a few steps.
// The first cut in a world is logged.
inline constexpr float kTopSpeed = 100.0f;
// A body that would move further than half its narrowest solid collider in one step moves in sub-steps of at
// most that length, each checked against walls and kinematic bodies, so it cannot pass through one. The
// number of sub-steps is capped to bound a step's cost.
inline constexpr int kMaxSubsteps = 32;
// Hence the narrowest body that stops at any wall, even one of no thickness, at top speed: a body narrower
// than this (in units across) may pass a thin wall when it moves at nearly top speed.
inline constexpr float kNarrowestSafeBody = 2 * kTopSpeed * TimeState::kFixedDelta / kMaxSubsteps;

// Triggers and enter events are judged once per step, at its start, from the shapes where their transforms
// put them: a trigger that moves further than its own length plus the other shape's in one step can skip over
// it. A projectile that must not miss is built longer than its move in one step (a bolt is).

// Sequential-impulse passes that take the closing velocity out of the contacts touching at a step's start.
inline constexpr int kVelocityPasses = 8;
// Position passes after the move: each pushes overlapping bodies apart, so that a crowd pressed into a corner
// holds apart instead of sinking into itself: 40 bodies driven into a corner end under 0.05 inside each
// other with 12 (0.06 with 10). They stop early once nothing overlaps.
inline constexpr int kPositionPasses = 12;
// The share of an overlap between two dynamic bodies taken out in one pass (split by mass). Each pass sees
// the pushes of the contacts before it, so taking it all out does not overshoot; a smaller share left a
// pressed crowd twice as deep inside itself for the same passes.
inline constexpr float kRelaxRate = 1.0f;
// The most one pass pushes a pair apart, in units: bodies that start a step deeply inside each other (one
// spawned on another) come apart over a few steps rather than jumping.
inline constexpr float kMaxPushPerPass = 0.2f;
// A body that starts a step deeper inside a wall or kinematic body than its own or that body's move explains
// (placed there) comes out at this share of the overlap per step; it never goes deeper.
inline constexpr float kEaseRate = 0.2f;

// No arena is this long; it keeps an endless ray's box finite.
inline constexpr float kFarthestRay = 1.0e5f;
}  // namespace PhysicsTuning
