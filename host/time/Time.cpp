/*
 * Writes scale and pause into the current engine's clocks, storing negative scales as 0.
 */
#include "host/time/Time.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace Time {
void SetTimeScale(float scale) { Engine::Current().time.timeScale = std::max(0.0f, scale); }
void SetPaused(bool paused) { Engine::Current().time.paused = paused; }
}  // namespace Time
