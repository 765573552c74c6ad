#pragma once
// A recording of a run: what it started from (seed, first scene, the settings of the simulated adverts, the
// wall clock, the side seed, the save and the preferences as values) and the input of every frame, then what
// it came to. Compact and versioned: a magic word and a version, then varints; a frame stores only what
// changed since the one before, and a run of unchanged frames is one count. A checksum closes the file.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/input/FrameInput.h"
#include "host/storage/StoreTable.h"

struct ReplayStart {
  std::uint32_t seed = 1;
  std::uint32_t sideSeed = 0;
  std::int64_t wallStart = 0;  // microseconds since 1970
  std::string scene;           // empty: the game's first scene
  int stages = -1;             // the recorded run's limit, if it had one
  bool headless = true;
  // The simulated network's settings the run had (the account's values play no part there and stay out).
  float interstitialInterval = 90, fill = 1, loadDelay = 1, countdown = 5;
  bool failLoad = false, failDisplay = false;
  std::vector<StoreEntry> saves, preferences;
  bool operator==(const ReplayStart&) const = default;
};

// How the recorded run ended, for a replay to check it came to the same.
struct ReplayEnd {
  std::uint64_t digest = 0;
  std::string summary;  // the summary line without its wall-clock time
  bool operator==(const ReplayEnd&) const = default;
};

// A frame's input and how many frames in a row had it.
struct FrameRun {
  FrameInput input;
  std::uint64_t count = 1;
};

struct Recording {
  static constexpr std::uint16_t kVersion = 1;
  ReplayStart start;
  // Kept as runs, as the file has them: memory follows the file's size, not a count a damaged file could hold.
  std::vector<FrameRun> runs;
  std::uint64_t frames = 0;
  ReplayEnd end;
};

// Reads a whole recording; nothing, with the reason in error, for a file that is missing, of another version,
// cut short or damaged.
std::optional<Recording> ReadRecording(const std::string& path, std::string& error);

// Writes a recording as the run goes: the start at once, frames as they come, the end when the run is over.
class RecordingWriter {
 public:
  // False, with the reason, when the file cannot be made.
  bool Open(const std::string& path, const ReplayStart& start, std::string& error);
  void Frame(const FrameInput& input);
  // False, with the reason, when any of the file could not be written.
  bool Close(const ReplayEnd& end, std::string& error);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  void Flush();
  void Repeats();

  std::unique_ptr<std::FILE, Closer> file_;
  std::string path_;
  std::string buffer_;
  std::uint64_t check_;
  FrameInput last_;
  std::uint64_t frames_ = 0;
  std::uint64_t repeats_ = 0;  // frames like the last one, not yet written
  bool failed_ = false;
};
