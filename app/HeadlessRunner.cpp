#include "app/HeadlessRunner.h"

#include <chrono>
#include <optional>

#include "app/Bot.h"
#include "content/GameScenes.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Without a frame limit a headless run still ends: an hour of game time.
constexpr long long kDefaultFrames = 60LL * 60 * 60;
}  // namespace

int RunHeadless(const Options& options, RunReport& report) {
  const auto wallStart = std::chrono::steady_clock::now();
  Engine engine(options.seed);
  RegisterGameScenes(engine.scenes);
  const std::string first = options.scene.empty() ? FirstSceneName() : options.scene;
  if (!engine.scenes.Has(first)) {
    Log::Line("no scene named \"" + first + "\"");
    return 2;
  }
  SceneManager::LoadScene(first);
  std::optional<Bot> bot;
  if (options.autoplay) bot.emplace(options.seed);
  RunMonitor monitor;
  const long long frames = options.maxFrames >= 0 ? options.maxFrames : kDefaultFrames;
  for (long long f = 0; f < frames; ++f) {
    if (bot) bot->Think(engine);
    engine.Frame(kFrameTime);
    monitor.Observe(engine);
    if (options.stages >= 0 && monitor.report().stagesWon >= options.stages) break;
    // Without the bot nobody presses anything, so only a played run can be stuck.
    if (bot && monitor.report().stuck) break;
  }
  report = monitor.report();
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (bot && report.stuck) {
    Log::Line("slashbound: stuck at " + report.stuckWhere + ": no progress for " +
              std::to_string(static_cast<int>(RunMonitor::kStuckSeconds)) + " s of game time");
    return 3;
  }
  return 0;
}
