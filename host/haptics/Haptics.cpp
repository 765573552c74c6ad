/*
 * Keeps the pulse counts in the current engine's state, so each engine counts separately, starting
 * from zero.
 */
#include "host/haptics/Haptics.h"

#include "host/core/Engine.h"

namespace Haptics {
void LightImpact() { Engine::Current().haptics.light++; }
void MediumImpact() { Engine::Current().haptics.medium++; }
int lightCount() { return Engine::Current().haptics.light; }
int mediumCount() { return Engine::Current().haptics.medium; }
}  // namespace Haptics
