/*
 * Checks how the window's opening size is picked from the command line, the stored preferences and
 * the 540x960 default. The parameterised cases fill a fresh store, call Pick and compare both the
 * size and the number of log lines. The last test passes sizes through Keep and Pick on one store,
 * so each step there depends on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/WindowSize.h"
#include "host/storage/SaveStore.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {
using WindowSize::Size;

Options Parsed(std::vector<std::string> args) {
  args.insert(args.begin(), "slashbound");
  // These pointers refer into the strings of args, so args must not change or go away before
  // ParseOptions returns.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::string error;
  const auto options = ParseOptions(int(argv.size()), argv.data(), error);
  EXPECT_TRUE(options) << error;
  // EXPECT_TRUE does not stop the test, so a failed parse carries on with default options instead
  // of reading an empty optional.
  return options.value_or(Options{});
}

struct StoredCase {
  const char* name;
  std::function<void(StoreTable&)> store;
  Size opened;
  bool complains;
  friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class StoredSize : public testing::TestWithParam<StoredCase> {
 protected:
  // The folder is declared first because the store's path comes from it; the store is also
  // destroyed before it.
  TempFolder folder;
  SaveStore store{folder.Path() / "save.db"};
};

TEST_P(StoredSize, AStoredSizeIsUsedOnlyWhenAWindowCouldHaveIt) {
  GetParam().store(store.Preferences());
  // Recording starts after the case has filled the store, so only lines logged from here on, by
  // Pick, are counted.
  LogRecorder log;
  EXPECT_EQ(WindowSize::Pick(Parsed({}), store.Preferences()), GetParam().opened);
  EXPECT_EQ(log.Lines().size(), GetParam().complains ? 1u : 0u);
}

void Both(StoreTable& t, int w, int h) {
  t.SetInt("windowWidth", w);
  t.SetInt("windowHeight", h);
}

// One bad side discards both: 700 by 9000 opens at 540x960, not 700x960. 64 and 8192 are still
// accepted, while 63 is refused.
INSTANTIATE_TEST_SUITE_P(
    App, StoredSize,
    testing::Values(StoredCase{"NothingStored", [](StoreTable&) {}, {540, 960}, false},
                    StoredCase{"AGoodSize", [](StoreTable& t) { Both(t, 800, 1000); }, {800, 1000}, false},
                    StoredCase{"TheSmallestAndLargest", [](StoreTable& t) { Both(t, 64, 8192); }, {64, 8192}, false},
                    StoredCase{"TooSmall", [](StoreTable& t) { Both(t, 63, 900); }, {540, 960}, true},
                    StoredCase{"Negative", [](StoreTable& t) { Both(t, 700, -900); }, {540, 960}, true},
                    StoredCase{"TooLarge", [](StoreTable& t) { Both(t, 700, 9000); }, {540, 960}, true},
                    StoredCase{"OnlyTheWidth", [](StoreTable& t) { t.SetInt("windowWidth", 700); }, {540, 960}, true},
                    StoredCase{"Text",
                               [](StoreTable& t) {
                                 // Both numbers would be in range; the width is refused for being
                                 // stored as a string.
                                 t.SetString("windowWidth", "700");
                                 t.SetInt("windowHeight", 900);
                               },
                               {540, 960},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSize, TheCommandLineWinsAndScreenshotsNeitherReadNorKeepTheStoredSize) {
  TempFolder folder;
  SaveStore store(folder.Path() / "save.db");
  StoreTable& prefs = store.Preferences();
  WindowSize::Keep(Parsed({}), prefs, {720, 1280});
  EXPECT_EQ(WindowSize::Pick(Parsed({}), prefs), (Size{720, 1280})) << "kept for the next start";
  EXPECT_EQ(WindowSize::Pick(Parsed({"--window", "540x960"}), prefs), (Size{540, 960}))
      << "asked for, even at the default";
  const Options shot = Parsed({"--screenshot", "x.png"});
  EXPECT_EQ(WindowSize::Pick(shot, prefs), (Size{540, 960}));
  // 300x300 would be a usable size, so the final check still finding 720x1280 shows the screenshot
  // option kept it out. The 0x0 after it comes from an ordinary run and must not replace the
  // stored size either.
  WindowSize::Keep(shot, prefs, {300, 300});
  WindowSize::Keep(Parsed({}), prefs, {0, 0});
  EXPECT_EQ(WindowSize::Pick(Parsed({}), prefs), (Size{720, 1280}));
}
}  // namespace
