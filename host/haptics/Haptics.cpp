/*
 * Counts light and medium pulses in the current engine's state, so engines do not share totals;
 * switching off leaves the counts reached so far.
 */
#include "host/haptics/Haptics.h"

#include "host/core/Engine.h"

namespace Haptics {
void SetEnabled(bool enabled) { Engine::Current().haptics.enabled = enabled; }
void LightImpact() {
  if (HapticState& h = Engine::Current().haptics; h.enabled) h.light++;
}
void MediumImpact() {
  if (HapticState& h = Engine::Current().haptics; h.enabled) h.medium++;
}
int lightCount() { return Engine::Current().haptics.light; }
int mediumCount() { return Engine::Current().haptics.medium; }
}  // namespace Haptics
