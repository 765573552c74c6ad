#pragma once
// The primary pointer (first touch or left mouse button), polled once per frame. Multi-touch is off.
#include "host/core/Math.h"

struct Pointer {
  // Edges of this frame and the held state, in screen pixels (origin bottom-left, y up).
  bool down = false;
  bool held = false;
  bool up = false;
  Vector2 position{0, 0};

  // What the front end (window, bot or test) says the finger is doing right now.
  void SetRaw(bool pressed, Vector2 screenPosition) {
    rawPressed_ = pressed;
    rawPosition_ = screenPosition;
  }
  bool rawPressed() const { return rawPressed_; }
  Vector2 rawPosition() const { return rawPosition_; }

  // Turns the raw state into this frame's edges (frame order step 1).
  void Poll() {
    down = rawPressed_ && !held;
    up = !rawPressed_ && held;
    held = rawPressed_;
    position = rawPosition_;
  }

 private:
  bool rawPressed_ = false;
  Vector2 rawPosition_{0, 0};
};
