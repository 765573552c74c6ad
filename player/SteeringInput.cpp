#include "player/SteeringInput.h"

#include "host/input/Controls.h"
#include "host/input/Pointer.h"

SteeringHold SteeringInput::Read(const Pointer& pointer, const Controls& controls, bool toUi) {
  SteeringHold hold;
  if (pointer.down || pointer.held || pointer.up) {
    // Keys still held when the finger lifts begin a hold of their own.
    keysHeld_ = false;
    hold.down = pointer.down;
    hold.held = hold.charging = pointer.held;
    hold.up = hold.release = pointer.up;
    hold.finger = pointer.position;
    return hold;
  }
  const bool touched = controls.steer != Vector2(0) || controls.chargeHeld;
  // Keys that confirmed a panel, or were held when one opened, start nothing in the fight when it closes.
  if (toUi && touched) waitForRelease_ = true;
  if (!touched) waitForRelease_ = false;
  const bool held = touched && !waitForRelease_;
  hold.fromKeys = true;
  hold.down = held && !keysHeld_;
  hold.held = held;
  hold.up = !held && keysHeld_;
  hold.charging = held && controls.chargeHeld;
  hold.release = hold.up || (held && controls.chargeUp);
  hold.steer = controls.steer;
  keysHeld_ = held;
  return hold;
}
