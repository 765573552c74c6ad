#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "content/battle/ProgressObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "progress/DataManager.h"
#include "tests/app/Program.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
using Clock = std::chrono::steady_clock;

// The program's own lines, without the access reporter's, which every start writes.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  auto keep = [&](std::string line) {
    // Searching backwards from position 0 can match only at the very start, so a line that
    // mentions the tag further in is kept.
    if (line.rfind("[TALLYRUN] ", 0) != 0) lines.push_back(std::move(line));
  };
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    keep(text.substr(from, end - from));
  // Text after the last newline counts as a line, while a final newline adds no empty one:
  // "a\n\nb" gives "a", "" and "b".
  if (from < text.size()) keep(text.substr(from));
  return lines;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The name becomes part of the test's name, so it may hold only letters and digits. The message is
// just the start of the expected first line; the program may say more after it.
struct BadInput {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

// GoogleTest prints the parameter through this in failure messages; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }

const BadInput kBadInputs[] = {
    {"UnknownSceneHeadless", {"--headless", "--scene", "nosuch"}, "slashbound: no scene named \"nosuch\""},
    {"UnknownSceneInTheWindow", {"--scene", "nosuch"}, "slashbound: no scene named \"nosuch\""},
    {"UnknownOption", {"--headless", "--bogus"}, "slashbound: unknown option --bogus"},
    {"ScreenshotHeadless", {"--headless", "--screenshot", "x.png"}, "slashbound: --screenshot draws in a window"},
    {"ReportInTheWindow", {"--report", "x.csv"}, "slashbound: --report records a headless run; add --headless"},
    {"ReportInAMissingFolder",
     {"--headless", "--report", "/nonexistent/r.csv"},
     "slashbound: cannot write the report /nonexistent/r.csv (No such file or directory)"},
    {"ReportToAFullDisk",
     {"--headless", "--report", "/dev/full"},
     "slashbound: cannot write the report /dev/full (No space left on device)"},
    {"GlesHeadless", {"--headless", "--gles"}, "slashbound: --gles chooses how the window draws"},
    {"ReplayWithTheBot", {"--headless", "--replay", "x.sbr", "--autoplay"}, "slashbound: --replay plays the recorded"},
    {"RecordingIntoNoFolder",
     {"--headless", "--max-frames", "1", "--record", "/nonexistent/folder/run.sbr"},
     "slashbound: cannot write the recording /nonexistent/folder/run.sbr (No such file or directory)"},
};

class BadCommandLine : public testing::TestWithParam<BadInput> {};

// The same mistake is answered the same way whichever front end it was meant for, before a window opens.
TEST_P(BadCommandLine, ExitsTwoWithItsReason) {
  const TempFolder data;
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--data-dir", data.Path().string()});
  Program program(args);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.Wait(), 2);
  const std::vector<std::string> err = Lines(program.Err());
  ASSERT_FALSE(err.empty());
  EXPECT_TRUE(err[0].starts_with(GetParam().message)) << program.Err();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCommandLine, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether another process holds the flock on the file, as the kernel lists it; nothing is taken to find out.
bool LockedByAnother(const std::filesystem::path& file) {
  struct stat st {};
  // A file that does not exist yet counts as unlocked, so a caller can poll from before the child
  // creates it.
  if (::stat(file.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  // A line of /proc/locks names the file as major:minor:inode followed by a space. With both
  // delimiters in the pattern, inode 567 does not match an entry for 5678 or 1567.
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  for (std::string line; std::getline(locks, line);)
    if (Contains(line, "FLOCK") && Contains(line, inode)) return true;
  return false;
}

TEST(TwoCopies, TheSecondOnTheSameFolderSaysSoAndExitsWhileTheFirstPlaysOn) {
  const TempFolder data;
  // Ends with an option that still lacks its value; the lambda below appends the frame count for
  // each copy.
  const std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string(), "--max-frames"};
  auto with = [&](const char* frames) {
    std::vector<std::string> a = args;
    a.push_back(frames);
    return a;
  };
  // So many frames keep this copy running, and holding its lock, until it is killed below.
  Program first(with("100000000"));
  ASSERT_TRUE(first.started());
  // A successful spawn does not mean the lock is taken yet, and a second copy started too early
  // could win it. The wait ends after 30 s at the latest, and the assertion after the loop tells a
  // timeout from success.
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!LockedByAnother(data.Path() / "slashbound.lock") && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(LockedByAnother(data.Path() / "slashbound.lock"));

  Program second(with("1"));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(Lines(second.Err()),
            std::vector<std::string>{"slashbound: another copy of the game is using " + data.Path().string() +
                                     "; close it or give another --data-dir"});
  EXPECT_EQ(second.Out(), "");

  // The system drops the lock however the first copy ends.
  first.Kill();
  // Kill only sends the signal. Waiting for the end makes sure the lock is gone before the third
  // copy asks for it.
  first.Wait();
  Program third(with("1"));
  EXPECT_EQ(third.Wait(), 0) << third.Err();
}

// /dev/full can be opened like any file but fails each write with ENOSPC, so the error appears
// while writing, not while opening.
TEST(WriteErrors, AScreenshotToAFullDiskIsAFailure) {
  const TempFolder data;
  Program program(
      {{"--screenshot", "/dev/full", "--frames", "1", "--window", "64x64", "--data-dir", data.Path().string()}});
  const int status = program.Wait();
  // The status is taken first because the error text is complete only after the child has ended.
  // Where no window or OpenGL context can be had, the test is skipped, as the write under test is
  // never reached.
  if (Contains(program.Err(), "no display") || Contains(program.Err(), "OpenGL") ||
      Contains(program.Err(), "no window"))
    GTEST_SKIP() << "nothing to draw with here: " << program.Err();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Contains(program.Err(), "slashbound: cannot write /dev/full (No space left on device)")) << program.Err();
  EXPECT_FALSE(Contains(program.Out(), "wrote")) << program.Out();
}

// Mesa told to offer OpenGL ES 2.0 at most stands for a machine without ES 3.0: the start fails as any start
// without a context does, saying which one it wanted, and leaves no picture behind.
TEST(StartFailures, GlesWithoutAnEs3ContextSaysSoAndExitsOne) {
  const TempFolder data;
  const std::filesystem::path picture = data.Path() / "x.png";
  ProgramSetup setup({"--gles", "--screenshot", picture.string(), "--frames", "1", "--window", "64x64", "--data-dir",
                      (data.Path() / "data").string()});
  setup.setEnv = {"MESA_GLES_VERSION_OVERRIDE=2.0"};
  Program program(setup);
  const int status = program.Wait();
  if (status == 0) GTEST_SKIP() << "this GL driver is not Mesa: it offers ES 3.0 whatever it is told";
  if (Contains(program.Err(), "no display") || Contains(program.Err(), "no window"))
    GTEST_SKIP() << "nothing to draw with here: " << program.Err();
  EXPECT_EQ(status, 1);
  const std::vector<std::string> err = Lines(program.Err());
  ASSERT_EQ(err.size(), 1u) << program.Err();
  EXPECT_TRUE(err[0].starts_with("slashbound: no OpenGL ES 3.0 context: ")) << err[0];
  EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST(WriteErrors, ASummaryToAFullDiskIsAFailure) {
  const TempFolder data;
  ProgramSetup setup({"--headless", "--max-frames", "1", "--data-dir", data.Path().string()});
  // The summary goes to the device instead of the captured file, so standard error is the only
  // output left to check.
  setup.stdoutFile = "/dev/full";
  Program program(setup);
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_EQ(Lines(program.Err()),
            std::vector<std::string>{"slashbound: cannot write the output (No space left on device)"});
}

TEST(BareEnvironment, SaysInOneLineWhereProgressIsKept) {
  const TempFolder work;
  ProgramSetup setup({"--headless", "--max-frames", "1"});
  setup.unsetEnv = {"HOME", "XDG_DATA_HOME"};
  setup.workingFolder = work.Path();
  Program program(setup);
  EXPECT_EQ(program.Wait(), 0) << program.Err();
  // The message holds the resolved path, so symbolic links in the temporary path are resolved here
  // too. Only the working folder goes through canonical, which needs a path that exists.
  const std::filesystem::path folder = std::filesystem::canonical(work.Path()) / "slashbound";
  EXPECT_EQ(Lines(program.Err()),
            std::vector<std::string>{"slashbound: neither XDG_DATA_HOME nor HOME is set: progress is kept in " +
                                     folder.string()});
  EXPECT_TRUE(std::filesystem::exists(folder / "save.db"));
}

// How many saved keys the store file holds, read without the game's code; nothing when it is no store at all.
std::optional<int> SavedKeys(const std::filesystem::path& file) {
  // A kill before the file was created is a valid outcome and counts as an empty store.
  if (!std::filesystem::exists(file)) return 0;
  sqlite3* db = nullptr;
  // Stays -1 unless a count was read or the table is known to be missing, and is then returned as
  // nothing.
  int keys = -1;
  // Opened for writing so that SQLite can roll back a journal the killed process left behind.
  // Without SQLITE_OPEN_CREATE it never makes a new file.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* count = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM saves", -1, &count, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW) keys = sqlite3_column_int(count, 0);
    // A kill before the tables were committed leaves a file without them, which is an empty store.
    if (rc == SQLITE_ERROR && Contains(sqlite3_errmsg(db), "no such table")) keys = 0;
    // Does nothing for the null statement of a failed prepare. A statement left open would make
    // sqlite3_close refuse to close the file.
    sqlite3_finalize(count);
  }
  sqlite3_close(db);
  if (keys < 0) return std::nullopt;
  return keys;
}

// The next start on what the kill left: all eight keys with the first-run purse, nothing mended or moved aside.
void ExpectACleanNextStart(const std::filesystem::path& folder) {
  LogRecorder log;
  DataFolder::SetOverride(folder);
  SaveStore::CloseDefault();
  {
    // The same values are expected whether the kill left no keys or all eight, since a complete
    // first store holds the first-run values. The world ends with this block, before the keys are
    // looked up.
    TestWorld world;
    world.RegisterScene("Progress", [] { BuildDataManager(); });
    world.Open("Progress");
    EXPECT_EQ(DataManager::instance->Money, 10);
    EXPECT_EQ(DataManager::instance->StageIndex, 0);
  }
  for (const char* key :
       {"StageIndex", "AttackLevel", "HPLevel", "SPLevel", "Money", "TutoCount", "RV_totalCount", "IS_totalCount"})
    EXPECT_TRUE(SaveStore::Default().Saves().HasKey(key)) << key;
  // Store and override are shared by the whole process, so both are put back before the next
  // child's folder or another test uses them.
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// How long a first start runs on once its store has appeared, in this build on this machine, in microseconds:
// kills aimed at the store's writes must land within it, and a release build gets there many times sooner than
// a sanitizer build.
int MicrosecondsAfterOneStoreAppears() {
  TempFolder data;
  Program program(ProgramSetup({"--headless", "--max-frames", "1", "--data-dir", data.Path().string()}));
  std::optional<Clock::time_point> appeared;
  while (program.Running()) {
    if (!appeared && std::filesystem::exists(data.Path() / "save.db")) appeared = Clock::now();
    std::this_thread::yield();
  }
  const Clock::time_point ended = Clock::now();
  EXPECT_EQ(program.Wait(), 0) << program.Err();
  if (!appeared) return 40000;
  return std::max(1000, int(std::chrono::duration_cast<std::chrono::microseconds>(ended - *appeared).count()));
}

// The shortest of a few: one start slowed by a busy machine would aim most kills past the end of the others.
int MicrosecondsAfterTheStoreAppears() {
  return std::min(
      {MicrosecondsAfterOneStoreAppears(), MicrosecondsAfterOneStoreAppears(), MicrosecondsAfterOneStoreAppears()});
}

// A first start killed at random moments, most of them while it writes its store: a store is complete or empty.
TEST(FirstStart, AKillAtAnyMomentLeavesAStoreWithEveryKeyOrNone) {
  constexpr int kRounds = 5, kAtOnce = 8;
  std::mt19937 random(16);
  std::uniform_int_distribution<int> afterTheStoreAppears(0, MicrosecondsAfterTheStoreAppears()),
      anyMoment(0, 600000);  // microseconds
  int kills = 0, duringTheStore = 0, checked = 0;
  for (int round = 0; round < kRounds; ++round) {
    struct Child {
      std::unique_ptr<TempFolder> data = std::make_unique<TempFolder>();
      std::unique_ptr<Program> program;
      Clock::time_point started, killAt = Clock::time_point::max();
      int delay = 0;
      bool byTheStore = false;
    };
    std::vector<Child> children(kAtOnce);
    for (std::size_t i = 0; i < children.size(); ++i) {
      Child& c = children[i];
      c.byTheStore = i % 4 != 0;
      c.delay = c.byTheStore ? afterTheStoreAppears(random) : anyMoment(random);
      c.started = Clock::now();
      c.program = std::make_unique<Program>(
          ProgramSetup({"--headless", "--max-frames", "1", "--data-dir", c.data->Path().string()}));
      ASSERT_TRUE(c.program->started());
      if (!c.byTheStore) c.killAt = c.started + std::chrono::microseconds(c.delay);
    }
    for (bool running = true; running;) {
      running = false;
      for (Child& c : children) {
        if (c.killAt == Clock::time_point::max() && std::filesystem::exists(c.data->Path() / "save.db"))
          c.killAt = Clock::now() + std::chrono::microseconds(c.delay);
        if (!c.program->Running()) continue;
        running = true;
        // A copy that never makes its store is ended too; the checks below then say what it left.
        if (Clock::now() >= c.killAt || Clock::now() > c.started + std::chrono::seconds(60)) c.program->Kill();
      }
      std::this_thread::yield();
    }
    for (Child& c : children) {
      const int status = c.program->Wait();
      if (status == 128 + SIGKILL) {
        ++kills;
        if (std::filesystem::exists(c.data->Path() / "save.db")) ++duringTheStore;
      } else {
        EXPECT_EQ(status, 0) << c.program->Err();
      }
      const std::optional<int> keys = SavedKeys(c.data->Path() / "save.db");
      ASSERT_TRUE(keys) << "not a store after a kill " << c.delay << " us in";
      EXPECT_TRUE(*keys == 0 || *keys == 8) << *keys << " keys after a kill " << c.delay << " us in";
      ExpectACleanNextStart(c.data->Path());
      ++checked;
    }
  }
  std::printf("%d first starts killed (%d once their store existed), %d stores checked\n", kills, duringTheStore,
              checked);
  EXPECT_GT(duringTheStore, kRounds * kAtOnce / 3) << "the kills have to reach the store's writes";
}
}  // namespace
