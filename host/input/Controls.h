#pragma once
// Keyboard and gamepad, folded into what the game asks of them: a steering direction, the charge button, and
// the presses of confirm (on panels) and pause. The front end sets the raw state; the engine polls it once a
// frame, like the pointer, so tests and replays can drive it the same way.
#include "host/core/Math.h"

struct Controls {
  struct Raw {
    Vector2 steer{0, 0};   // length 0 to 1: keys give 0 or 1, a stick anything between
    bool charge = false;   // held
    bool confirm = false;  // pressed since the last poll
    bool pause = false;    // pressed since the last poll
    bool operator==(const Raw&) const = default;
  };

  // This frame's state (frame order step 1).
  Vector2 steer{0, 0};
  bool chargeHeld = false;
  bool chargeDown = false;
  bool chargeUp = false;
  bool confirm = false;
  bool pause = false;

  void SetRaw(const Raw& raw) { raw_ = raw; }
  // Presses are latched until polled, so a tap shorter than a frame still counts once.
  void PressConfirm() { raw_.confirm = true; }
  void PressPause() { raw_.pause = true; }
  const Raw& raw() const { return raw_; }

  void Poll() {
    steer = raw_.steer;
    chargeDown = raw_.charge && !chargeHeld;
    chargeUp = !raw_.charge && chargeHeld;
    chargeHeld = raw_.charge;
    confirm = raw_.confirm;
    pause = raw_.pause;
    raw_.confirm = raw_.pause = false;
  }

 private:
  Raw raw_;
};
