#pragma once
// Haptic pulses. The desktop has no motor: pulses are only counted, which is what tests read.
struct HapticState {
  int light = 0;
  int medium = 0;
};

namespace Haptics {
void LightImpact();
void MediumImpact();
int lightCount();
int mediumCount();
}  // namespace Haptics
