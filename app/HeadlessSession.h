#pragma once
// One headless run of the game: the engine at a fixed frame time, the bot when asked, and the monitor.
// The headless runner and the end-to-end tests both drive the game through it.
#include <memory>
#include <optional>
#include <string>

#include "app/Bot.h"
#include "app/Options.h"
#include "app/RunMonitor.h"

class Engine;

class HeadlessSession {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessSession(const Options& options);
  ~HeadlessSession();

  // False when the first scene does not exist.
  bool ok() const { return ok_; }
  const std::string& firstScene() const { return first_; }
  // One frame: the bot's finger, the engine's frame, the monitor's look.
  void Advance();
  Engine& engine() { return *engine_; }
  const RunReport& report() const { return monitor_.report(); }

 private:
  std::unique_ptr<Engine> engine_;
  std::optional<Bot> bot_;
  RunMonitor monitor_;
  std::string first_;
  bool ok_ = false;
};
