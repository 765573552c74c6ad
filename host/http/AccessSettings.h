#pragma once
// Where the daily access record goes and how long a request may take. Read from "settings.ini" in the data
// folder ("reporting.access_url = https://host", "reporting.timeout = 10"), then from the environment
// (SLASHBOUND_REPORTING_ACCESS_URL, SLASHBOUND_REPORTING_TIMEOUT), which wins. "off" as the address sends
// nothing. A value that does not fit is named in one log line and the default stays; off the desktop only an
// https address is taken.
#include <filesystem>
#include <string>

struct AccessSettings {
  std::string accessUrl;      // scheme, host and port; the path is the reporter's
  float timeoutSeconds = 10;  // a whole request, connection included

  // The platform's defaults, overridden by the data folder's settings file and the environment.
  static AccessSettings Load(bool secureOnly, const std::string& defaultUrl);
  static AccessSettings Load(bool secureOnly, const std::string& defaultUrl, const std::filesystem::path& file,
                             const char* (*getenv)(const char*));
  bool Apply(const std::string& name, const std::string& value, bool secureOnly);
  bool off() const { return accessUrl == "off"; }
};
