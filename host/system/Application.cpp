/*
 * Only sets a flag on the current engine, so Quit returns to its caller.
 */
#include "host/system/Application.h"

#include "host/core/Engine.h"

namespace Application {
void Quit() { Engine::Current().quitRequested = true; }
}  // namespace Application
