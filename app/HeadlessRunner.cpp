#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

#include "content/GameScenes.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Without a frame limit a headless run still ends: ten simulated minutes.
constexpr long long kDefaultFrames = 36000;
}  // namespace

int RunHeadless(const Options& options, RunSummary& summary) {
  const auto wallStart = std::chrono::steady_clock::now();
  Engine engine(options.seed);
  RegisterGameScenes(engine.scenes);
  const std::string first = options.scene.empty() ? FirstSceneName() : options.scene;
  if (!engine.scenes.Has(first)) {
    Log::Line("no scene named \"" + first + "\"");
    return 2;
  }
  SceneManager::LoadScene(first);
  const long long frames = options.maxFrames >= 0 ? options.maxFrames : kDefaultFrames;
  // The first frame opens the scene at its end, as a load requested at start-up does.
  for (long long f = 0; f < frames; ++f) engine.Frame(kFrameTime);
  summary.scene = first;
  summary.frames = engine.time.frameCount;
  summary.simulatedSeconds = engine.time.scaledTime;
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return 0;
}

std::string FormatSummary(const RunSummary& s, const Options& o) {
  char line[256];
  std::snprintf(line, sizeof line, "slashbound: scene %s, %lld frames, %.2f s simulated, %.3f s wall-clock, seed %u",
                s.scene.c_str(), s.frames, s.simulatedSeconds, s.wallSeconds, o.seed);
  return line;
}
