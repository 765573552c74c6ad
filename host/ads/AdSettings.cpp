/*
 * Turns text from a file and the environment into checked, typed advert settings. Load starts from
 * the constructor's defaults, applies the file from top to bottom and then the environment, so a
 * later value that fits replaces an earlier one. Both sources go through Apply, which finds the
 * field by name and writes it only after the text has passed its check. A bad entry therefore
 * costs just that one setting, and loading carries on.
 */
#include "host/ads/AdSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "host/log/Log.h"
#include "host/storage/DataFolder.h"

namespace {
// Stand-ins that the simulated network accepts; a real account replaces them through the settings.
constexpr const char* kDefaultSdkKey =
    "slashbound_desktop_simulated_mediation_key_slashbound_desktop_simulated_mediation_key_";
constexpr const char* kDefaultInterstitialUnit = "5e1f0a0000000001";
constexpr const char* kDefaultRewardedUnit = "5e1f0a0000000002";
constexpr const char* kDefaultBannerUnit = "5e1f0a0000000003";

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kUnitLength = 16;

// The carriage return counts as blank, so a file with Windows line endings reads the same. Text
// that is all blanks gives an empty string.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The whole text must be one finite number: "0.5" passes, while "0.5s", "inf" and an empty text
// fail and leave out untouched. from_chars ignores the locale, so the decimal mark is a point on
// every machine.
bool ParseFloat(const std::string& text, float& out) {
  float v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Only these exact lower-case spellings count; for other text out keeps its value.
bool ParseBool(const std::string& text, bool& out) {
  const bool on = text == "true" || text == "1" || text == "yes";
  const bool off = text == "false" || text == "0" || text == "no";
  if (on || off) out = on;
  return on || off;
}

bool IsUnit(const std::string& s) {
  return s.size() == kUnitLength && std::all_of(s.begin(), s.end(), [](char c) {
           // The cast is needed because isdigit is undefined for a negative char.
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

bool IsSdkKey(const std::string& s) {
  return s.size() == kSdkKeyLength && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
         });
}

// Takes the setting's name but not its value, so a refused key or unit does not reach the log from
// here.
void Refuse(const std::string& name, const char* why) {
  Log::Line("settings: " + name + " " + why + "; kept as it was");
}

// The environment variable of a setting: "ads.fill" is SLASHBOUND_ADS_FILL.
std::string EnvName(const std::string& name) {
  std::string env = "SLASHBOUND_";
  // Dots become underscores and existing underscores stay: "ads.load_delay" gives
  // SLASHBOUND_ADS_LOAD_DELAY.
  for (char c : name) env += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return env;
}

// The names looked up in the environment. A setting added to Apply must be listed here too, or
// only the file can set it.
constexpr const char* kNames[] = {
    "ads.sdk_key", "ads.interstitial_unit", "ads.rewarded_unit", "ads.banner_unit", "ads.interstitial_interval",
    "ads.fill",    "ads.fail_load",         "ads.fail_display",  "ads.load_delay",  "ads.countdown"};
}  // namespace

AdSettings::AdSettings()
    : sdkKey(kDefaultSdkKey),
      interstitialUnit(kDefaultInterstitialUnit),
      rewardedUnit(kDefaultRewardedUnit),
      bannerUnit(kDefaultBannerUnit) {}

bool AdSettings::Apply(const std::string& name, const std::string& value) {
  auto unit = [&](std::string& field) {
    if (!IsUnit(value)) return Refuse(name, "is not 16 lower-case hexadecimal digits"), false;
    field = value;
    return true;
  };
  auto seconds = [&](float& field) {
    float v = 0;
    if (!ParseFloat(value, v) || v < 0) return Refuse(name, "must be a number of seconds, 0 or more"), false;
    field = v;
    return true;
  };
  auto flag = [&](bool& field) {
    if (!ParseBool(value, field)) return Refuse(name, "must be true or false"), false;
    return true;
  };
  if (name == "ads.sdk_key") {
    if (!IsSdkKey(value)) return Refuse(name, "is not 86 letters, digits, hyphens or underscores"), false;
    sdkKey = value;
    return true;
  }
  if (name == "ads.interstitial_unit") return unit(interstitialUnit);
  if (name == "ads.rewarded_unit") return unit(rewardedUnit);
  if (name == "ads.banner_unit") return unit(bannerUnit);
  if (name == "ads.interstitial_interval") return seconds(interstitialInterval);
  if (name == "ads.load_delay") return seconds(loadDelay);
  if (name == "ads.countdown") return seconds(countdown);
  if (name == "ads.fail_load") return flag(failLoad);
  if (name == "ads.fail_display") return flag(failDisplay);
  if (name == "ads.fill") {
    float v = 0;
    if (!ParseFloat(value, v) || v < 0 || v > 1) return Refuse(name, "must be a number from 0 to 1"), false;
    fill = v;
    return true;
  }
  Log::Line("settings: unknown setting " + name + " ignored");
  return false;
}

AdSettings AdSettings::Load(const std::filesystem::path& file, const char* (*getenv)(const char*)) {
  AdSettings s;
  if (std::ifstream in(file); in) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      // The comment is cut off before trimming; without a "#", find returns npos and substr keeps
      // the whole line. No value that Apply accepts can contain a "#", so none is cut short.
      line = Trim(line.substr(0, line.find('#')));
      if (line.empty()) continue;
      const auto eq = line.find('=');
      if (eq == std::string::npos) {
        // Names the line by its number and leaves out its text, which might hold an account value.
        Log::Line("settings: line " + std::to_string(number) + " of " + file.filename().string() +
                  " is not \"name = value\"; ignored");
        continue;
      }
      // Only the first "=" separates; a further one would belong to the value.
      const std::string name = Trim(line.substr(0, eq));
      // The file is shared with other parts of the game: only the advert settings are ours.
      if (name.rfind("ads.", 0) == 0) s.Apply(name, Trim(line.substr(eq + 1)));
    }
  }
  // A null answer means the variable is not set. One that is set but empty still goes to Apply,
  // which refuses it with a log line.
  for (const char* name : kNames)
    if (const char* value = getenv(EnvName(name).c_str())) s.Apply(name, Trim(value));
  return s;
}

AdSettings AdSettings::Load() { return Load(DataFolder::Path() / "settings.ini", DataFolder::EnvironmentSetting); }
