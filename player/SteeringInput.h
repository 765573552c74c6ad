#pragma once
// One hold of the hero's steering, from the finger or else from the keys and sticks: the floating joystick
// reads both the same way. The finger wins while it is down. Keys and sticks hold while they steer or
// charge; unlike the finger, only the charge button fills the gauge, and its release fires the wave even
// while the hero runs on.
#include "host/core/Math.h"

struct Controls;
struct Pointer;

struct SteeringHold {
  bool down = false;      // the hold begins this frame
  bool held = false;      // the hold is on (its first frame included)
  bool up = false;        // the hold ended this frame
  bool charging = false;  // the gauge fills while held
  bool release = false;   // the charge is let go this frame
  bool fromKeys = false;
  Vector2 finger{0, 0};  // the finger's screen point
  Vector2 steer{0, 0};   // keys and sticks: the direction, length 0 to 1
};

class SteeringInput {
 public:
  // `toUi`: the UI has the keys now (a panel with a focused button), so they steer nothing until let go.
  SteeringHold Read(const Pointer& pointer, const Controls& controls, bool toUi);

 private:
  bool keysHeld_ = false;
  bool waitForRelease_ = false;
};
