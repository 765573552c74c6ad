#pragma once
// The game's clocks. Inside FixedUpdate and physics callbacks deltaTime is the fixed step.
#include <cstdint>

struct TimeState {
  static constexpr float kFixedDelta = 0.02f;
  static constexpr float kMaxUnscaledDelta = 1.0f / 3.0f;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double scaledTime = 0;  // sum of scaled deltas
  double unscaledTime = 0;
  double realtime = 0;  // real time since start-up (in headless runs, the sum of frame times)
  double fixedAccumulator = 0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
float time();
float unscaledTime();
float realtimeSinceStartup();
std::int64_t frameCount();
}  // namespace Time
