/*
 * Captures what a run starts from, feeds recorded input back frame by frame, and compares how the
 * two runs ended. A replay needs its folder made before the game's store is used, its options
 * taken from the recording, and its player built before the first frame. The digest is folded
 * after each frame, and EndOf joins it with the run's summary into the value that is recorded or
 * compared.
 */
#include "app/Replay.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "battle/GameManager.h"
#include "host/ads/AdSettings.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

namespace {
// FNV-1a over the value's eight bytes, lowest first, so the result does not depend on the
// machine's byte order. The order of calls matters too: the same values folded in another order
// give another hash.
std::uint64_t Fold(std::uint64_t hash, std::uint64_t value) {
  for (int i = 0; i < 8; ++i, value >>= 8) hash = (hash ^ (value & 0xFF)) * 0x100000001b3ull;
  return hash;
}

// A float as the settings file writes it, read back to the same bits.
std::string Exact(float v) {
  // Nine significant digits are enough to bring any finite float back unchanged; 0.1f becomes
  // "0.100000001".
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}
}  // namespace

void StateDigest::Observe(const Engine& engine) {
  // The next draw of a copy: the generator's state, without moving the game's.
  RandomGenerator random = engine.random, side = engine.sideRandom;
  value_ = Fold(value_, static_cast<std::uint64_t>(engine.time.frameCount));
  // The main draw fills the low 32 bits and the side draw the high 32, so one fold covers both.
  value_ = Fold(value_, random.NextU32() | std::uint64_t{side.NextU32()} << 32);
  if (const GameManager* battle = GameManager::instance)
    value_ = Fold(value_, static_cast<std::uint32_t>(battle->EnemyCount));
  if (const DataManager* data = DataManager::instance) value_ = Fold(value_, static_cast<std::uint32_t>(data->Money));
  // Positions are folded as raw bits, so a difference in the last bit of x or z changes the
  // digest. Objects that do not exist in the current scene are skipped.
  if (const PlayerMove* hero = PlayerMove::instance) {
    const Vector3 at = hero->transform->position();
    value_ = Fold(value_, std::bit_cast<std::uint32_t>(at.x) | std::uint64_t{std::bit_cast<std::uint32_t>(at.z)} << 32);
  }
}

ReplayEnd EndOf(const RunReport& report, std::uint32_t seed, const StateDigest& digest) {
  RunReport timeless = report;
  // Wall time differs between runs even when the game goes the same way, so it is zeroed in a copy
  // before the summary is formatted.
  timeless.wallSeconds = 0;
  return {digest.value(), FormatReport(timeless, seed)};
}

// The saves are copied as they stand at this call, so it must come before the game's first frame
// can change them.
bool ReplayRecorder::Open(const Options& options, const Engine& engine, std::string& error) {
  ReplayStart start;
  start.seed = options.seed;
  start.sideSeed = engine.sideSeed();
  start.wallStart = engine.time.wallStart;
  start.scene = options.scene;
  start.stages = options.stages;
  start.headless = options.headless;
  const AdSettings ads = AdSettings::Load();
  start.interstitialInterval = ads.interstitialInterval;
  start.fill = ads.fill;
  start.loadDelay = ads.loadDelay;
  start.countdown = ads.countdown;
  start.failLoad = ads.failLoad;
  start.failDisplay = ads.failDisplay;
  start.saves = SaveStore::Default().Saves().Entries();
  start.preferences = SaveStore::Default().Preferences().Entries();
  return writer_.Open(options.record, start, error);
}

// Keeps a reference, so the recording must outlive the player. The main seed is not set here; it
// reaches the engine through ReplayOptions.
ReplayPlayer::ReplayPlayer(const Recording& recording, Engine& engine) : recording_(recording) {
  engine.time.wallStart = recording.start.wallStart;
  engine.SeedSide(recording.start.sideSeed);
}

// Call only while over() is false, since run_ indexes the list unchecked. Equal frames are stored
// once with a count: with counts 3 and 2, the third call moves to the second run and the fifth
// makes over() true.
float ReplayPlayer::Give(Engine& engine) {
  const FrameRun& run = recording_.runs[run_];
  run.input.Give(engine);
  if (++inRun_ == run.count) {
    ++run_;
    inRun_ = 0;
  }
  // run still refers to the entry just played, even when run_ has moved on.
  return run.input.frameTime;
}

bool ReplayPlayer::Matches(const ReplayEnd& end, std::string& error) const {
  if (end == recording_.end) return true;
  if (end.summary != recording_.end.summary)
    error = "the replay came to another end than the recording:\n  recorded: " + recording_.end.summary +
            "\n  replayed: " + end.summary;
  else
    error = "the replay came to the recorded summary, but the game's state went another way on the way";
  return false;
}

Options ReplayOptions(const Recording& recording, const Options& given) {
  Options o = given;
  const ReplayStart& s = recording.start;
  o.seed = s.seed;
  o.scene = s.scene;
  o.stages = s.stages;
  // The recording's input plays; no bot, and nothing recorded again.
  o.autoplay = false;
  o.record.clear();
  // The picture is drawn at the size the game laid itself out for.
  if (!recording.runs.empty()) {
    // The first frame's screen stands for the whole run; a recording without frames leaves the
    // given size.
    o.windowWidth = recording.runs.front().input.screen.width;
    o.windowHeight = recording.runs.front().input.screen.height;
    o.windowGiven = true;
  }
  return o;
}

// An empty path means no folder was made and no global setting was changed. The store is closed
// before its folder goes, and the error code keeps remove_all from throwing out of a destructor.
ReplayFolder::~ReplayFolder() {
  if (path_.empty()) return;
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});
  DataFolder::IgnoreEnvironmentSettings(false);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool ReplayFolder::Make(const ReplayStart& start, std::string& error) {
  std::error_code why;
  std::string name = (std::filesystem::temp_directory_path(why) / "slashbound-replay-XXXXXX").string();
  // mkdtemp creates the folder and replaces the X's in name itself, so it needs the writable
  // buffer.
  if (why || !::mkdtemp(name.data())) {
    error = "cannot make a temporary folder for the replay (" + (why ? why.message() : std::string("mkdtemp")) + ")";
    return false;
  }
  // Set as soon as the folder exists, so the destructor removes it even when a later step fails.
  path_ = name;
  {
    std::ofstream settings(path_ / "settings.ini");
    settings << "# The recorded run's settings; a replay reports nothing.\n"
             << "ads.interstitial_interval = " << Exact(start.interstitialInterval) << "\n"
             << "ads.fill = " << Exact(start.fill) << "\n"
             << "ads.load_delay = " << Exact(start.loadDelay) << "\n"
             << "ads.countdown = " << Exact(start.countdown) << "\n"
             << "ads.fail_load = " << (start.failLoad ? "true" : "false") << "\n"
             << "ads.fail_display = " << (start.failDisplay ? "true" : "false") << "\n"
             << "reporting.access_url = off\n";
    // Writes are buffered, so a full disk may show only once they are flushed.
    if (!settings.flush()) {
      error = "cannot write the replay's settings in " + path_.string();
      return false;
    }
  }
  // The old store is closed and the folder switched before Default() is asked for again, so the
  // restore below lands in the temporary folder.
  SaveStore::CloseDefault();
  DataFolder::SetOverride(path_);
  DataFolder::IgnoreEnvironmentSettings(true);
  SaveStore& store = SaveStore::Default();
  store.Saves().Restore(start.saves);
  store.Preferences().Restore(start.preferences);
  if (store.Saves().Entries() != start.saves || store.Preferences().Entries() != start.preferences) {
    error = "cannot put the recorded save into " + path_.string();
    return false;
  }
  return true;
}
