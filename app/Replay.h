#pragma once
// Recording a run and playing one back. The recorder keeps what the run started from and, before each frame,
// the input the front end handed in; the player hands the recorded input in instead of a player or the bot, at
// the recorded frame times, and checks at the end that the run came to what the recording says.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/Options.h"
#include "app/ReplayFile.h"
#include "app/RunMonitor.h"

class Engine;

// A fold of the game's state after every frame (both random sequences, hero, purse, enemies alive): two runs
// with the same digest went the same way, not only to the same summary. What only the window adds (the frame
// time meter) stays out of it.
class StateDigest {
 public:
  void Observe(const Engine& engine);
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// How a run ended, as a recording keeps it.
ReplayEnd EndOf(const RunReport& report, std::uint32_t seed, const StateDigest& digest);

class ReplayRecorder {
 public:
  // Before the first frame, with the game's store open in its data folder; false with the reason when the
  // file cannot be made.
  bool Open(const Options& options, const Engine& engine, std::string& error);
  // Before each frame, once the front end has set this frame's input.
  void Take(const Engine& engine, float frameTime) { writer_.Frame(FrameInput::Take(engine, frameTime)); }
  bool Close(const ReplayEnd& end, std::string& error) { return writer_.Close(end, error); }

 private:
  RecordingWriter writer_;
};

class ReplayPlayer {
 public:
  // Before the first frame: the engine's clocks and side draws as they were.
  ReplayPlayer(const Recording& recording, Engine& engine);
  bool over() const { return run_ >= recording_.runs.size(); }
  // Hands in the next frame's input; its frame time.
  float Give(Engine& engine);
  // True when the replay came to the recorded end; else false with what differs.
  bool Matches(const ReplayEnd& end, std::string& error) const;

 private:
  const Recording& recording_;
  std::size_t run_ = 0;
  std::uint64_t inRun_ = 0;
};

// The options a replay runs with: the recording's (a window as large as the recorded screen), with what only
// shapes the playing (headless or not, the frame limit) taken from the command line.
Options ReplayOptions(const Recording& recording, const Options& given);

// A fresh temporary data folder for a replay, holding the recorded save and settings (the environment's are
// ignored meanwhile), made the game's data folder, and removed with everything in it at the end: a replay
// never touches the player's own save.
class ReplayFolder {
 public:
  ReplayFolder() = default;
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;
  ~ReplayFolder();
  // False with the reason when the folder or its save cannot be made.
  bool Make(const ReplayStart& start, std::string& error);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
