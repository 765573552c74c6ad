/*
 * Copies the raw input out of the engine and back; Give leaves frameTime alone, so whoever replays
 * must pass it to the frame.
 */
#include "host/input/FrameInput.h"

#include "host/core/Engine.h"

FrameInput FrameInput::Take(const Engine& engine, float frameTime) {
  return {engine.pointer.rawPressed(), engine.pointer.rawPosition(), engine.controls.raw(), frameTime, engine.screen,
          engine.focusChanges()};
}

void FrameInput::Give(Engine& engine) const {
  for (const bool focused : focus) engine.ApplicationFocus(focused);
  engine.pointer.SetRaw(pressed, position);
  engine.controls.SetRaw(controls);
  engine.screen = screen;
}
