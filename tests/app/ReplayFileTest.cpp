/*
 * Recordings are written to a real file from hand-built frames, read back and compared, then cut,
 * damaged or misdirected to see that each is refused with a reason. The fixture keeps one path per
 * test: Write records frames there and returns the bytes, and ReadError overwrites it with altered
 * bytes and returns the reader's message. The last test leaves recordings aside and copies a save
 * table between two stores through the entries a recording carries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/ReplayFile.h"
#include "host/storage/SaveStore.h"
#include "tests/support/TempFolder.h"

namespace {
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expands the runs, so a run with count 3 becomes three equal frames and the result can be
// compared index by index with what was written.
std::vector<FrameInput> Frames(const Recording& r) {
  std::vector<FrameInput> frames;
  for (const FrameRun& run : r.runs) frames.insert(frames.end(), run.count, run.input);
  return frames;
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// reader opens it.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

FrameInput Frame(bool pressed, Vector2 at, float frameTime = 1.0f / 60.0f) {
  FrameInput f;
  f.pressed = pressed;
  f.position = at;
  f.frameTime = frameTime;
  return f;
}

// Every field changing on its own and together, runs of unchanged frames (one repeat record each), a frame
// like its predecessor but for a focus change, and a frame time that moves every frame as a window's does.
std::vector<FrameInput> EveryKindOfFrame() {
  std::vector<FrameInput> frames;
  frames.push_back(Frame(false, {0, 0}));
  for (int i = 0; i < 5; ++i) frames.push_back(frames.back());
  frames.push_back(Frame(true, {540, 576}));
  frames.push_back(Frame(true, {660.5f, 576}));
  frames.push_back(Frame(false, {660.5f, 576}, 0.0171f));
  FrameInput keys = frames.back();
  keys.controls = {{0.7071f, -0.7071f}, true, false, false};
  frames.push_back(keys);
  keys.controls.confirm = keys.controls.pause = true;  // steering the same, presses new
  frames.push_back(keys);
  keys.controls = {};
  keys.screen = {540, 960};
  frames.push_back(keys);
  FrameInput focus = keys;
  focus.focus = {false, true, false};
  frames.push_back(focus);
  frames.push_back(focus);  // the same again, focus changes included
  frames.push_back(keys);
  // Position and frame time change at each step, so no two neighbours here can share a run; the
  // times climb from 0.016 to about 0.019.
  for (int i = 0; i < 300; ++i)
    frames.push_back(Frame(i % 7 == 0, {float(i), float(2 * i)}, 0.016f + 1e-5f * float(i)));
  return frames;
}

// Values picked to show narrowing or truncation: the seed uses the top bit of 32, the start time
// and Money need more than 32 bits, and the explicit length 3 keeps the bytes from the NUL on in
// "a\0b".
ReplayStart AStart() {
  ReplayStart s;
  s.seed = 0xDEADBEEF;
  s.sideSeed = 77;
  s.wallStart = 1'798'761'600'123'456;
  s.scene = "Game";
  s.stages = 2;
  s.headless = false;
  s.fill = 0.25f;
  s.failDisplay = true;
  s.countdown = 0.1f;
  s.saves = {
      {"Money", int64_t{-5'000'000'000}}, {"Volume", 0.3}, {"empty", std::string()}, {"name", std::string("a\0b", 3)}};
  s.preferences = {{"retentionStamp", std::string("1798761600000000")}};
  return s;
}

class ReplayFileTest : public testing::Test {
 protected:
  // Writes a recording of the frames; its bytes.
  std::string Write(const std::vector<FrameInput>& frames, const ReplayEnd& end = {42, "slashbound: reached 1-2"}) {
    // Checks here are EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    RecordingWriter writer;
    std::string error;
    EXPECT_TRUE(writer.Open(file.string(), AStart(), error)) << error;
    for (const FrameInput& f : frames) writer.Frame(f);
    EXPECT_TRUE(writer.Close(end, error)) << error;
    return ReadAll(file);
  }
  std::string ReadError(const std::string& bytes) {
    WriteAll(file, bytes);
    std::string error;
    EXPECT_FALSE(ReadRecording(file.string(), error));
    return error;
  }
  TempFolder folder;
  // Initialised from folder, so it has to be declared after it.
  std::filesystem::path file = folder.Path() / "run.sbr";
};
}  // namespace

TEST_F(ReplayFileTest, EveryKindOfFrameAndTheStartComeBackAsTheyWere) {
  const std::vector<FrameInput> frames = EveryKindOfFrame();
  Write(frames);
  std::string error;
  const auto read = ReadRecording(file.string(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->start, AStart());
  EXPECT_EQ(read->frames, frames.size());
  const std::vector<FrameInput> back = Frames(*read);
  // Stops here on a mismatch, since the loop below indexes both vectors by the same i.
  ASSERT_EQ(back.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(back[i], frames[i]) << "frame " << i;
  EXPECT_EQ(read->end, (ReplayEnd{42, "slashbound: reached 1-2"}));
}

TEST_F(ReplayFileTest, AnUnchangedStretchTakesOneRecordHoweverLong) {
  // Start and end are the same in both recordings, so any difference in size comes from the number
  // of frames.
  const std::size_t shortRun = Write(std::vector<FrameInput>(10, Frame(true, {1, 2}))).size();
  const std::size_t longRun = Write(std::vector<FrameInput>(100000, Frame(true, {1, 2}))).size();
  // Only two counts grow, by two bytes each: the repeat's and the frame total's at the end.
  EXPECT_EQ(longRun, shortRun + 4);
}

TEST_F(ReplayFileTest, EveryCutAndEveryDamagedByteIsRefusedWithAReason) {
  // Three equal frames and then a different one put both a repeat and a changed frame among the
  // bytes under test.
  std::vector<FrameInput> frames(3, Frame(true, {3, 4}));
  frames.push_back(Frame(false, {5, 6}));
  const std::string bytes = Write(frames);
  // The bytes are held in memory because each ReadError overwrites the file. n runs from 0, an
  // empty file, to one byte short of the whole, which would be valid.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::string error = ReadError(bytes.substr(0, n));
    EXPECT_NE(error, "") << "cut at " << n;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    // Flipping one bit changes the byte whatever it held: 0x00 becomes 0x10 and 0x10 becomes 0x00.
    damaged[i] = static_cast<char>(damaged[i] ^ 0x10);
    EXPECT_NE(ReadError(damaged), "") << "byte " << i;
  }
  EXPECT_NE(ReadError(bytes + "x").find("bytes after the end"), std::string::npos);
}

TEST_F(ReplayFileTest, RefusalsNameWhatIsWrong) {
  const std::string bytes = Write({Frame(true, {1, 1})});
  std::string otherVersion = bytes;
  // The byte at offset 4 holds the version, so the refusal must quote 9.
  otherVersion[4] = 9;
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  // The texts are searched for inside the message, so it may say more around them. An empty file
  // is answered like a foreign one, while losing the last 3 bytes leaves the beginning
  // recognisable and is reported as an early end.
  const Case cases[] = {
      {"another version", otherVersion, "a recording of version 9; this slashbound plays version 1 only"},
      {"not a recording", "PNG and more bytes than a header", "not a slashbound recording"},
      {"empty", "", "not a slashbound recording"},
      {"cut short", bytes.substr(0, bytes.size() - 3), "the file ends early"},
  };
  for (const Case& c : cases) EXPECT_NE(ReadError(c.bytes).find(c.says), std::string::npos) << c.what;
  std::string error;
  EXPECT_FALSE(ReadRecording((folder.Path() / "missing.sbr").string(), error));
  EXPECT_NE(error.find("cannot open the recording"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, ARecordingThatCannotBeMadeSaysSo) {
  RecordingWriter writer;
  std::string error;
  // Open does not create missing parent folders, so the failure comes before any frame is given.
  EXPECT_FALSE(writer.Open((folder.Path() / "no" / "such" / "folder.sbr").string(), AStart(), error));
  EXPECT_NE(error.find("cannot write the recording"), std::string::npos) << error;
  // This device opens like a file but refuses every write for lack of space. Open therefore
  // succeeds, and the failure has to surface from Close at the latest. Systems without the device
  // skip this half.
  if (std::filesystem::exists("/dev/full")) {
    RecordingWriter full;
    ASSERT_TRUE(full.Open("/dev/full", AStart(), error));
    full.Frame(Frame(true, {1, 1}));
    EXPECT_FALSE(full.Close({}, error));
    EXPECT_NE(error.find("cannot write the recording /dev/full"), std::string::npos) << error;
  }
}

// The save goes into a recording as the table's values and comes back the same, types and widths included.
TEST(StoreEntries, ATableReadOutAndRestoredElsewhereHoldsTheSameValues) {
  const TempFolder a, b;
  SaveStore from(a.Path() / "save.db"), to(b.Path() / "save.db");
  from.Saves().SetInt("Money", -7);
  from.Saves().SetFloat("Volume", 0.3f);
  from.Saves().SetString("Name", std::string("x\0y", 3));
  // A blank value must stay distinct from a missing key: below, HasKey is true and GetString
  // returns "" instead of the fallback.
  from.Saves().SetString("Blank", "");
  from.Preferences().SetInt("Money", 1);  // the same key in the other table stays apart
  to.Saves().SetInt("Stale", 9);          // restored over, not cleared: a replay restores into a fresh store
  to.Saves().Restore(from.Saves().Entries());
  EXPECT_EQ(to.Saves().GetInt("Money"), -7);
  // Compared exactly, since a float widened to double and narrowed again is unchanged.
  EXPECT_EQ(to.Saves().GetFloat("Volume"), 0.3f);
  EXPECT_EQ(to.Saves().GetString("Name"), std::string("x\0y", 3));
  EXPECT_TRUE(to.Saves().HasKey("Blank"));
  EXPECT_EQ(to.Saves().GetString("Blank", "fallback"), "");
  // Only the saves were restored, so the Money set in the source's preferences must not turn up
  // here.
  EXPECT_FALSE(to.Preferences().HasKey("Money"));
  std::vector<StoreEntry> expected = from.Saves().Entries();
  // The source gives four entries, Volume at index 3; inserting there puts Stale after Name and
  // moves Volume to index 4.
  expected.insert(expected.begin() + 3, {"Stale", int64_t{9}});  // in key order: Blank, Money, Name, Stale, Volume
  EXPECT_EQ(to.Saves().Entries(), expected);
}
