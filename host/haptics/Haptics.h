#pragma once
// Haptic pulses. The desktop has no motor: pulses are only counted, which is what tests read. Switched off,
// a pulse is not given at all.
struct HapticState {
  bool enabled = true;
  int light = 0;
  int medium = 0;
};

namespace Haptics {
void SetEnabled(bool enabled);
void LightImpact();
void MediumImpact();
int lightCount();
int mediumCount();
}  // namespace Haptics
