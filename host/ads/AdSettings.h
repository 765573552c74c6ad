#pragma once
// The advert settings: the mediation account (SDK key and the three unit identifiers), the interstitial
// interval, and how the desktop's simulated network behaves. Read from "settings.ini" in the data folder
// (lines "ads.fill = 0.5"; "#" starts a comment), then from the environment (SLASHBOUND_ADS_FILL=0.5 and so on),
// which wins. A value that does not fit is reported by a log line naming the setting, and the previous value
// stays; the account's values are never written to the log.
#include <filesystem>
#include <string>

struct AdSettings {
  std::string sdkKey;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string bannerUnit;
  float interstitialInterval = 90;  // seconds of real time between interstitials
  // The simulated network.
  float fill = 1;            // share of loads that find an advert, 0 to 1
  bool failLoad = false;     // every load fails with an error
  bool failDisplay = false;  // every show fails on screen
  float loadDelay = 1;       // seconds a load takes
  float countdown = 5;       // seconds an advert runs before it pays or may end

  AdSettings();
  // The defaults, overridden by the data folder's settings file and the environment.
  static AdSettings Load();
  // The same from a given file (which may be missing) and environment reader.
  static AdSettings Load(const std::filesystem::path& file, const char* (*getenv)(const char*));
  // Applies one setting by its file name ("ads.fill"); false (with a log line) when the name is unknown or the
  // value does not fit.
  bool Apply(const std::string& name, const std::string& value);
};
