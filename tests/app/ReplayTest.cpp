#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "app/HeadlessSession.h"
#include "app/Replay.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "player/PlayerMove.h"
#include "tests/app/Program.h"
#include "tests/support/TempFolder.h"

namespace {
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadAll(entry.path());
  return files;
}

// The summary line without its wall-clock time, the one part two runs may not share.
std::string Summary(const std::string& out) {
  std::smatch line;
  if (!std::regex_search(out, line, std::regex("slashbound: reached [^\n]*"))) return "no summary in: " + out;
  return std::regex_replace(line.str(), std::regex(", [0-9.]+ s wall-clock"), "");
}

// An environment variable set for the programs a test starts, put back at the end.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { was_.empty() ? unsetenv(name_) : setenv(name_, was_.c_str(), 1); }

 private:
  const char* name_;
  std::string was_;
};

std::vector<std::string> Headless(std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");
  return args;
}
}  // namespace

// The recorded run starts from a save an earlier run left (upgrades bought, a stage won), so only a replay that
// starts from the recorded save, not a fresh one or the folder's present one, comes to the same end.
TEST(Replay, ABotRunOverTwoStagesPlaysBackToTheSameEndWithoutTouchingAnySave) {
  const TempFolder data, work;
  const std::string folder = data.Path().string(), file = (work.Path() / "run.sbr").string();
  Program earlier(Headless({"--autoplay", "--stages", "1", "--seed", "5", "--data-dir", folder}));
  ASSERT_EQ(earlier.Wait(120), 0) << earlier.Err();
  Program record(Headless({"--autoplay", "--stages", "2", "--seed", "3", "--data-dir", folder, "--record", file}));
  ASSERT_EQ(record.Wait(120), 0) << record.Err();
  const std::string recorded = Summary(record.Out());
  ASSERT_NE(recorded.find("2 stages won"), std::string::npos) << recorded;

  // The folder now holds the recorded run's end: a replay that read it would start elsewhere.
  const auto before = Contents(data.Path());
  const TempFolder home, temp;
  const ScopedEnv xdg("XDG_DATA_HOME", home.Path().string()), tmp("TMPDIR", temp.Path().string());
  Program replay(Headless({"--replay", file, "--data-dir", folder}));
  ASSERT_EQ(replay.Wait(120), 0) << replay.Err();
  EXPECT_EQ(Summary(replay.Out()), recorded);
  EXPECT_EQ(Contents(data.Path()), before);
  EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
  // The replay's own folder is gone with it (the test's program keeps its output there too).
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("slashbound-replay-")) << entry.path();
}

// Interstitials every 20 s that never fill shorten the run; the replay, started where the environment says they
// always fill, still plays with the recorded settings.
TEST(Replay, TheRecordedAdvertSettingsWinOverTheReplaysEnvironment) {
  const TempFolder work;
  const std::string file = (work.Path() / "ads.sbr").string();
  const auto run = [&](const char* fill, std::vector<std::string> args) {
    const TempFolder data;
    const ScopedEnv interval("SLASHBOUND_ADS_INTERSTITIAL_INTERVAL", "20"), fills("SLASHBOUND_ADS_FILL", fill);
    args.insert(args.end(), {"--data-dir", data.Path().string()});
    Program program(Headless(args));
    EXPECT_EQ(program.Wait(120), 0) << program.Err();
    return Summary(program.Out());
  };
  const std::vector<std::string> bot = {"--autoplay", "--stages", "1", "--seed", "1"};
  const std::string filled = run("1", bot);
  std::vector<std::string> recordArgs = bot;
  recordArgs.insert(recordArgs.end(), {"--record", file});
  const std::string unfilled = run("0", recordArgs);
  ASSERT_NE(filled, unfilled) << "the adverts' fill makes no difference to this run";
  EXPECT_EQ(run("1", {"--replay", file}), unfilled);
}

TEST(Replay, AFileThatCannotBePlayedIsRefusedBeforeAnythingRuns) {
  const TempFolder data, work;
  const auto file = work.Path() / "short.sbr";
  Program record(
      Headless({"--autoplay", "--max-frames", "120", "--data-dir", data.Path().string(), "--record", file.string()}));
  ASSERT_EQ(record.Wait(), 0) << record.Err();
  const std::string bytes = ReadAll(file);
  std::string otherVersion = bytes;
  otherVersion[4] = 2;
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file at all
    const char* says;
  };
  const Case cases[] = {
      {"another version", otherVersion, "a recording of version 2"},
      {"cut short", bytes.substr(0, bytes.size() / 2), "the file ends early"},
      {"not a recording", "slashbound: reached 1-1\n", "not a slashbound recording"},
      {"missing", "", "cannot open the recording"},
  };
  for (const Case& c : cases) {
    const auto path = work.Path() / "case.sbr";
    std::filesystem::remove(path);
    if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
    for (const bool headless : {true, false}) {
      std::vector<std::string> args = {"--replay", path.string()};
      if (headless) args = Headless(args);
      Program replay(args);
      EXPECT_EQ(replay.Wait(), 2) << c.what;
      EXPECT_EQ(replay.Out(), "") << c.what;
      EXPECT_NE(replay.Err().find(c.says), std::string::npos) << c.what << ": " << replay.Err();
      EXPECT_NE(replay.Err().find(path.string()), std::string::npos) << c.what << ": " << replay.Err();
    }
  }
}

// Keys and focus changes reach the game only as raw input before a frame: a recording keeps them, and the hero
// they steered walks the same path again (the digest folds its position every frame).
TEST(ReplaySession, KeysAndFocusChangesPlayBackAsTheyCame) {
  const TempFolder data, work;
  const std::string file = (work.Path() / "keys.sbr").string();
  SaveStore::CloseDefault();
  DataFolder::SetOverride(data.Path());
  Options options;
  options.headless = true;
  options.scene = "Game";
  options.seed = 7;
  options.record = file;
  Vector3 start, end;
  {
    HeadlessSession session(options);
    ASSERT_TRUE(session.ok());
    for (int f = 0; f < 900; ++f) {
      Controls::Raw keys;
      // Enter on the stage card's START, then steering and a charge now and then.
      keys.confirm = f == 60 || f == 120;
      if (f > 240) keys.steer = f % 200 < 100 ? Vector2(1, 0) : Vector2(0, -0.5f);
      keys.charge = f > 240 && f % 150 > 120;
      session.engine().controls.SetRaw(keys);
      if (f == 500) {
        session.engine().ApplicationFocus(false);
        session.engine().ApplicationFocus(true);
      }
      session.Advance();
      if (f == 240) start = PlayerMove::instance->transform->position();
    }
    end = PlayerMove::instance->transform->position();
    ASSERT_TRUE(session.Finish());
  }
  ASSERT_GT(glm::length(end - start), 1.0f) << "the keys did not move the hero";
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});

  std::string error;
  const auto recording = ReadRecording(file, error);
  ASSERT_TRUE(recording) << error;
  const bool focusKept = std::any_of(recording->runs.begin(), recording->runs.end(), [](const FrameRun& r) {
    return r.input.focus == std::vector<bool>{false, true};
  });
  EXPECT_TRUE(focusKept);
  ReplayFolder folder;
  ASSERT_TRUE(folder.Make(recording->start, error)) << error;
  HeadlessSession replay(ReplayOptions(*recording, Options{}), &*recording);
  ASSERT_TRUE(replay.ok());
  while (!replay.replayOver()) replay.Advance();
  EXPECT_EQ(PlayerMove::instance->transform->position(), end);
  // Summary and digest as recorded.
  EXPECT_TRUE(replay.Finish());
}
