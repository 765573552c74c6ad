/*
 * Fills the access settings from three layers: the default address, then the settings file, then
 * the environment. File and environment values both pass through Apply, which changes a field only
 * after its checks succeed, so a refused value leaves whatever the layer before it had set. The
 * default address is stored without those checks.
 */
#include "host/http/AccessSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "host/log/Log.h"
#include "host/storage/DataFolder.h"

namespace {
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool Refuse(const std::string& name, const char* why) {
  Log::Line("settings: " + name + " " + why + "; kept as it was");
  return false;
}
}  // namespace

bool AccessSettings::Apply(const std::string& name, const std::string& value, bool secureOnly) {
  if (name == "reporting.access_url") {
    if (value == "off") return accessUrl = value, true;
    const bool secure = StartsWith(value, "https://") && value.size() > 8;
    const bool plain = StartsWith(value, "http://") && value.size() > 7;
    if (!secure && !(plain && !secureOnly))
      return Refuse(name, secureOnly ? "is not an https address" : "is not an http or https address");
    if (value.find_first_of(" \t?#") != std::string::npos) return Refuse(name, "is not a plain address");
    accessUrl = value.back() == '/' ? value.substr(0, value.size() - 1) : value;
    return true;
  }
  if (name == "reporting.timeout") {
    float seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Parsing stops at the first character that does not fit, so "10s" yields 10 but ends early
    // and is refused. 0 is refused too, 600 is accepted.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds <= 0 ||
        seconds > 600)
      return Refuse(name, "is not a number of seconds from 0 to 600");
    timeoutSeconds = seconds;
    return true;
  }
  return Refuse(name, "is not a setting");
}

AccessSettings AccessSettings::Load(bool secureOnly, const std::string& defaultUrl, const std::filesystem::path& file,
                                    const char* (*getenv)(const char*)) {
  AccessSettings s;
  s.accessUrl = defaultUrl;
  if (std::ifstream in(file); in) {
    // Malformed lines are reported by the advert settings, which read the same file.
    for (std::string line; std::getline(in, line);) {
      // Without a '#', find gives npos and substr keeps the whole line.
      line = Trim(line.substr(0, line.find('#')));
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string name = Trim(line.substr(0, eq));
      if (StartsWith(name, "reporting.")) s.Apply(name, Trim(line.substr(eq + 1)), secureOnly);
    }
  }
  // A null leaves the file's value standing, while a variable set to blank text reaches Apply and
  // is refused.
  if (const char* url = getenv("SLASHBOUND_REPORTING_ACCESS_URL"))
    s.Apply("reporting.access_url", Trim(url), secureOnly);
  if (const char* timeout = getenv("SLASHBOUND_REPORTING_TIMEOUT"))
    s.Apply("reporting.timeout", Trim(timeout), secureOnly);
  return s;
}

AccessSettings AccessSettings::Load(bool secureOnly, const std::string& defaultUrl) {
  return Load(secureOnly, defaultUrl, DataFolder::Path() / "settings.ini", DataFolder::EnvironmentSetting);
}
