#pragma once
// Everything one frame takes from outside the engine: the raw pointer and controls as the front end left them,
// the frame time, the screen size and the focus changes handed in since the last frame. Taken just before the
// frame and handed back in its place, it plays the frame again.
#include <vector>

#include "host/core/Math.h"
#include "host/input/Controls.h"
#include "host/input/Screen.h"

class Engine;

struct FrameInput {
  bool pressed = false;
  Vector2 position{0, 0};
  Controls::Raw controls;
  float frameTime = 0;
  ScreenState screen;
  std::vector<bool> focus;  // in the order they came

  // What the front end has handed the engine for the frame about to run.
  static FrameInput Take(const Engine& engine, float frameTime);
  // Hands the engine the same again: focus changes first, as a window's events come before its frame.
  void Give(Engine& engine) const;
  bool operator==(const FrameInput&) const = default;
};
