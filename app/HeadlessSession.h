#pragma once
// One headless run of the game: the engine at a fixed frame time, the bot when asked, and the monitor.
// The headless runner and the end-to-end tests both drive the game through it.
#include <memory>
#include <optional>
#include <string>

#include "app/BalanceReport.h"
#include "app/Bot.h"
#include "app/Options.h"
#include "app/RunMonitor.h"
#include "host/ads/SimulatedAdNetwork.h"
#include "host/audio/AudioCapture.h"

class Engine;

class HeadlessSession {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessSession(const Options& options);
  ~HeadlessSession();

  // False when the first scene does not exist or the sound file cannot be made (the reason is logged).
  bool ok() const { return ok_; }
  // Ends the run: finishes the report and the sound file; false (logged) when one was not written completely.
  bool Finish();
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
  std::string first_;
  bool ok_ = false;
};
