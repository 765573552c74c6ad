#pragma once
// Keyboard and game controller events folded into the engine's controls: arrows or WASD (by position, so
// ZQSD on a French keyboard), the left stick and the pad's cross steer; Space and the south button charge
// while held and confirm on panels; Enter confirms; Esc, P and start pause. The window feeds it every event;
// tests feed it hand-made ones.
#include <SDL.h>

#include <map>

#include "host/input/Controls.h"

class ControlMapping {
 public:
  // What the window itself must do about an event.
  enum class Request { None, ToggleFullscreen };

  ControlMapping() = default;
  ControlMapping(const ControlMapping&) = delete;
  ControlMapping& operator=(const ControlMapping&) = delete;
  ~ControlMapping();

  Request Handle(const SDL_Event& e);
  // The held keys, sticks and buttons as the controls' raw state, and the presses since the last Apply
  // (added to any the controls hold already).
  void Apply(Controls& controls);

  // A stick inside this share of its travel steers nowhere: resting sticks rarely read exactly zero.
  static constexpr float kDeadZone = 0.25f;

 private:
  struct Pad {
    SDL_GameController* device = nullptr;  // null when SDL could not open it (or for hand-made events)
    Vector2 stick{0, 0};                   // -1 to 1 on each axis, y up
    unsigned cross = 0;                    // direction bits held on the pad's cross
    bool south = false;
  };
  enum Direction : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
  static Vector2 FromDirections(unsigned bits);
  Vector2 Steer() const;
  void ReleaseAll();

  unsigned keys_ = 0;  // direction bits of the steering keys held
  bool chargeKey_ = false;
  bool confirm_ = false, pause_ = false;  // pressed since the last Apply
  std::map<SDL_JoystickID, Pad> pads_;
};
