/*
 * Checks how AdSettings::Load combines a settings file, an environment lookup and the built-in
 * defaults. The tests load from a temporary folder, with a map in place of the process
 * environment, and compare the result with a default-built AdSettings. A recorder holds the log,
 * so accepted input can be shown to log nothing and a refused setting exactly one line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "host/ads/AdSettings.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

// A stand-in environment for Load.
std::map<std::string, std::string> environment;
// The returned pointer belongs to the map's entry and is valid until that entry is changed or
// erased.
const char* FakeEnv(const char* name) {
  const auto it = environment.find(name);
  return it == environment.end() ? nullptr : it->second.c_str();
}

class AdSettingsFile : public ::testing::Test {
 protected:
  // The map is shared by the whole file, so it is emptied after each test to keep one test's
  // values out of the next.
  ~AdSettingsFile() override { environment.clear(); }
  AdSettings LoadWith(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(file) << text;
    return AdSettings::Load(file, FakeEnv);
  }
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "settings.ini";
  LogRecorder log;
};

TEST_F(AdSettingsFile, TheFileSetsTheNetworkAndTheEnvironmentWins) {
  environment["SLASHBOUND_ADS_FILL"] = "0.25";
  // The text mixes spacing, whole-line and trailing comments and another part's setting. For
  // ads.fill the file says 0.5 and the environment 0.25, and the environment's value must come
  // out.
  const AdSettings s = LoadWith(
      "# tuned for play\n"
      "ads.fill = 0.5\n"
      "ads.fail_display = true\n"
      "ads.load_delay=0\n"
      "ads.rewarded_unit = 0123456789abcdef   # the account's\n"
      "server.host = example.org\n");
  EXPECT_FLOAT_EQ(s.fill, 0.25f);
  EXPECT_TRUE(s.failDisplay);
  EXPECT_FALSE(s.failLoad);
  EXPECT_FLOAT_EQ(s.loadDelay, 0);
  EXPECT_EQ(s.rewardedUnit, "0123456789abcdef");
  EXPECT_EQ(s.bannerUnit, AdSettings().bannerUnit);
  EXPECT_TRUE(log.Lines().empty()) << "other parts' settings are not ours to judge";
}

TEST_F(AdSettingsFile, AMissingFileGivesTheDefaults) {
  const AdSettings s = AdSettings::Load(folder.Path() / "none.ini", FakeEnv);
  const AdSettings d;
  EXPECT_EQ(s.sdkKey, d.sdkKey);
  EXPECT_EQ(s.sdkKey.size(), 86u);
  EXPECT_EQ(s.interstitialUnit.size(), 16u);
  EXPECT_FLOAT_EQ(s.fill, 1);
  EXPECT_TRUE(log.Lines().empty());
}

struct BadValue {
  const char* line;
  const char* setting;
};
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.setting; }

class AdSettingsRefused : public AdSettingsFile, public ::testing::WithParamInterface<BadValue> {};

// A value that does not fit is named in the log and the default stays; the account's values never reach the
// log, not even a wrong one.
TEST_P(AdSettingsRefused, KeepsTheDefaultAndSaysWhichSetting) {
  const AdSettings s = LoadWith(std::string(GetParam().line) + "\n");
  const AdSettings d;
  EXPECT_EQ(s.sdkKey, d.sdkKey);
  EXPECT_EQ(s.rewardedUnit, d.rewardedUnit);
  EXPECT_FLOAT_EQ(s.fill, d.fill);
  EXPECT_FLOAT_EQ(s.loadDelay, d.loadDelay);
  EXPECT_EQ(s.failLoad, d.failLoad);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(GetParam().setting), std::string::npos) << log.Lines()[0];
  // When the line has no '=', find gives npos and adding 1 wraps to 0, so the value is the whole
  // line, which must not be repeated either.
  const std::string value = std::string(GetParam().line).substr(std::string(GetParam().line).find('=') + 1);
  EXPECT_EQ(log.Lines()[0].find(value.substr(value.find_first_not_of(' '))), std::string::npos)
      << "the value itself is not repeated: " << log.Lines()[0];
}

// Besides values out of range or of the wrong form, the last two cases are an unknown ads setting
// and a line without '='. The latter has no setting to name, so the log gives its line number.
INSTANTIATE_TEST_SUITE_P(Values, AdSettingsRefused,
                         ::testing::Values(BadValue{"ads.fill = 1.5", "ads.fill"},
                                           BadValue{"ads.fill = lots", "ads.fill"},
                                           BadValue{"ads.load_delay = -2", "ads.load_delay"},
                                           BadValue{"ads.load_delay = nan", "ads.load_delay"},
                                           BadValue{"ads.fail_load = maybe", "ads.fail_load"},
                                           BadValue{"ads.rewarded_unit = 0123456789ABCDEF", "ads.rewarded_unit"},
                                           BadValue{"ads.sdk_key = secret-but-short", "ads.sdk_key"},
                                           BadValue{"ads.fil = 0.5", "ads.fil"}, BadValue{"ads.fill 0.5", "line 1"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
