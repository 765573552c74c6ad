/*
 * Appends each analytics event to a file as one JSON object per line. LogEvent stamps the time,
 * has Line build the text through AppendString, and opens, flushes and closes the file within the
 * one call, so no handle is held between events. Initialize only stores the hidden callback and
 * reports success; logging does not depend on it.
 */
#include "host/analytics/JsonlAnalytics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "host/log/Log.h"
#include "host/storage/DataFolder.h"
#include "host/time/WallClock.h"

namespace {
// Quotes and escapes text for JSON. The bytes are read as unsigned so that those of a multi-byte
// UTF-8 character are not taken for control characters; they pass through unchanged.
void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

std::string UtcNow() {
  const auto now = WallClock::Now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The part below the second: 12345 ms since the epoch leaves 345.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return buffer;
}
}  // namespace

void JsonlAnalytics::Initialize(std::function<void(bool ok)> done, std::function<void(bool hidden)> hidden) {
  // Set before done runs, so the callback already sees the service as initialised.
  initialized_ = true;
  hidden_ = std::move(hidden);
  if (done) done(true);
}

void JsonlAnalytics::SetHidden(bool hidden) {
  if (hidden_) hidden_(hidden);
}

void JsonlAnalytics::ActivateApp() { LogEvent("activate_app", 1, {}); }

std::string JsonlAnalytics::Line(const std::string& name, double value, const AnalyticsParameters& parameters,
                                 const std::string& time) {
  std::string line = "{\"name\":";
  AppendString(line, name);
  line += ",\"value\":";
  // JSON has no NaN or infinity.
  char number[32];
  // 17 significant digits bring any double back exactly when read; 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(number, sizeof number, "%.17g", std::isfinite(value) ? value : 0.0);
  line += number;
  line += ",\"parameters\":{";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i) line += ',';
    AppendString(line, parameters[i].key);
    line += ':';
    if (const auto* text = std::get_if<std::string>(&parameters[i].value))
      AppendString(line, *text);
    else
      line += std::to_string(std::get<int32_t>(parameters[i].value));
  }
  line += "},\"time\":";
  AppendString(line, time);
  line += '}';
  return line;
}

void JsonlAnalytics::LogEvent(const std::string& name, double value, const AnalyticsParameters& parameters) {
  const std::filesystem::path file = DataFolder::Path() / "analytics.jsonl";
  std::ofstream out(file, std::ios::app | std::ios::binary);
  // The flush forces the write now, so that the next test of the stream catches a failed write as
  // well as a failed open.
  if (out) out << Line(name, value, parameters, UtcNow()) << '\n' << std::flush;
  if (out) return;
  // Every later event would fail the same way: one line is enough.
  if (!reportedFailure_) Log::Line("analytics: cannot write " + file.string() + "; events are not kept");
  reportedFailure_ = true;
}
