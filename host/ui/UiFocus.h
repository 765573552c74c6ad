#pragma once
// The focused button of keyboard and controller players: shown once the keys or a stick are used and until
// the next press of the pointer. Only a button a finger could press now is focused (topmost under its own
// centre: a panel's dimmer hides what lies under it); when none is focused the first such button marked
// `firstFocus` is, else the first in drawing order. A steering press moves the focus to the nearest button that way,
// confirm clicks it.
#include "host/core/Math.h"

struct Controls;
struct Pointer;
class Button;
class Selectable;
class UiSystem;

class UiFocus {
 public:
  // Frame step 1, after the pointer has been routed.
  void Process(const UiSystem& ui, const Pointer& pointer, const Controls& controls);
  Button* focused() const { return focused_; }
  // The control is going away or out of reach.
  void Forget(const Selectable* control);

 private:
  bool Reachable(const UiSystem& ui, Button* button) const;
  Button* First(const UiSystem& ui) const;
  Button* Nearest(const UiSystem& ui, Vector2 direction) const;

  bool keys_ = false;        // the keys or a stick were used since the pointer last pressed
  Vector2 lastSteer_{0, 0};  // the axes pushed in the last frame, each -1, 0 or 1
  Button* focused_ = nullptr;
};
