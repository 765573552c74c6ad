#pragma once
// One headless run of the game: the engine at a fixed frame time, the bot when asked, and the monitor.
// The headless runner and the end-to-end tests both drive the game through it.
#include <memory>
#include <optional>
#include <string>

#include "app/BalanceReport.h"
#include "app/Bot.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/RunMonitor.h"
#include "host/ads/SimulatedAdNetwork.h"
#include "host/audio/AudioCapture.h"

class Engine;

class HeadlessSession {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // With a recording, its frames play instead of the bot; it must outlive the session.
  explicit HeadlessSession(const Options& options, const Recording* replay = nullptr);
  ~HeadlessSession();

  // False when the first scene does not exist or the sound file cannot be made (the reason is logged).
  bool ok() const { return ok_; }
  // Ends the run: finishes the report, the sound file and the recording, and checks that a replay played to its
  // end came to the recorded one; false (logged) when a file was not written completely or the replay went
  // another way.
  bool Finish();
  bool replayOver() const { return player_ && player_->over(); }
  const std::string& firstScene() const { return first_; }
  // One frame: the bot's finger, the engine's frame, the monitor's look.
  void Advance();
  Engine& engine() { return *engine_; }
  const RunReport& report() const { return monitor_.report(); }

 private:
  // The desktop's advertising network; made before the engine and gone after it, whose scenes hold on to it.
  SimulatedAdNetwork ads_;
  std::unique_ptr<Engine> engine_;
  std::optional<Bot> bot_;
  RunMonitor monitor_;
  std::optional<AudioCapture> audio_;
  BalanceReport balance_;
  std::optional<ReplayRecorder> recorder_;
  std::optional<ReplayPlayer> player_;
  StateDigest digest_;
  std::uint32_t seed_;
  std::string first_;
  bool ok_ = false;
};
