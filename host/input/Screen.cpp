/*
 * Reads the drawing area's size from the current engine's screen state.
 */
#include "host/input/Screen.h"

#include "host/core/Engine.h"

namespace Screen {
int width() { return Engine::Current().screen.width; }
int height() { return Engine::Current().screen.height; }
}  // namespace Screen
