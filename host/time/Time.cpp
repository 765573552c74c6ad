/*
 * Reads the current engine's clocks and sets its time scale; the totals are doubles, narrowed to
 * float only on return, so small steps are not lost in a large sum.
 */
#include "host/time/Time.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace Time {
static TimeState& T() { return Engine::Current().time; }
float deltaTime() { return T().inFixedStep ? TimeState::kFixedDelta : T().deltaTime; }
float unscaledDeltaTime() { return T().inFixedStep ? TimeState::kFixedDelta : T().unscaledDeltaTime; }
float fixedDeltaTime() { return TimeState::kFixedDelta; }
float timeScale() { return T().timeScale; }
// Negative scales become 0: -0.5 stops scaled time instead of reversing it.
void SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float time() { return static_cast<float>(T().scaledTime); }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(T().realtime); }
std::int64_t frameCount() { return T().frameCount; }
}  // namespace Time
