#include "app/HeadlessRunner.h"

#include <chrono>
#include <string>

#include "app/HeadlessSession.h"
#include "host/log/Log.h"

namespace {
// Without a frame limit a headless run still ends: an hour of game time.
constexpr long long kDefaultFrames = 60LL * 60 * 60;
}  // namespace

int RunHeadless(const Options& options, RunReport& report, const Recording* replay) {
  const auto wallStart = std::chrono::steady_clock::now();
  HeadlessSession session(options, replay);
  if (!session.ok()) return 2;
  const long long frames = options.maxFrames >= 0 ? options.maxFrames : kDefaultFrames;
  const bool played = options.autoplay || replay;
  for (long long f = 0; f < frames && !session.replayOver(); ++f) {
    session.Advance();
    if (options.stages >= 0 && session.report().stagesWon >= options.stages) break;
    // Without the bot or a recording nobody presses anything, so only a played run can be stuck.
    if (played && session.report().stuck) break;
  }
  report = session.report();
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!session.Finish()) return 1;
  if (played && report.stuck) {
    Log::Line("slashbound: stuck at " + report.stuckWhere + ": no progress for " +
              std::to_string(static_cast<int>(RunMonitor::kStuckSeconds)) + " s of game time");
    return 3;
  }
  return 0;
}
