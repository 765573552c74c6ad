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
  double realtime = 0;  // real time run since start-up, pauses left out (in headless runs, the sum of frame times)
  double pausedRealtime = 0;   // real time spent paused, which the game's clocks leave out
  std::int64_t wallStart = 0;  // the wall clock at start-up, microseconds since 1970 (a recording carries it)
  double fixedAccumulator = 0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  // The game's clocks stand: no time passes for it, scaled or real, until it is set back (see Engine::Frame).
  bool paused = false;
  static inline TimeState* current = nullptr;  // the current engine's (kept by Engine)
};

// Inline: scripts read the clocks many times a frame.
namespace Time {
inline const TimeState& Now() { return *TimeState::current; }
inline float deltaTime() { return Now().inFixedStep ? TimeState::kFixedDelta : Now().deltaTime; }
inline float unscaledDeltaTime() { return Now().inFixedStep ? TimeState::kFixedDelta : Now().unscaledDeltaTime; }
inline float fixedDeltaTime() { return TimeState::kFixedDelta; }
inline float timeScale() { return Now().timeScale; }
void SetTimeScale(float scale);
inline float time() { return static_cast<float>(Now().scaledTime); }
inline float unscaledTime() { return static_cast<float>(Now().unscaledTime); }
inline float realtimeSinceStartup() { return static_cast<float>(Now().realtime); }
inline std::int64_t frameCount() { return Now().frameCount; }
inline bool paused() { return Now().paused; }
// Takes effect from the next frame on; the time scale is left as it is.
void SetPaused(bool paused);
}  // namespace Time
