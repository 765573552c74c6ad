#include "monetisation/Retention.h"

#include <charconv>
#include <ctime>
#include <string>

#include "host/storage/SaveStore.h"
#include "host/time/WallClock.h"

namespace {
constexpr const char* kStampKey = "retentionStamp";
constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

std::chrono::system_clock::time_point Now() { return Retention::clock ? Retention::clock() : WallClock::Now(); }

// The local broken-down time of a moment, with its microseconds.
std::tm LocalParts(int64_t& micros) {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(Now().time_since_epoch()).count();
  int64_t seconds = since / kMicrosPerSecond;
  micros = since % kMicrosPerSecond;
  if (micros < 0) micros += kMicrosPerSecond, seconds -= 1;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Wall-clock values counted as if they were UTC: the difference of two is the local calendar's, whatever
// daylight saving did between them.
int64_t WallMicros(std::tm parts, int64_t micros) {
  return static_cast<int64_t>(timegm(&parts)) * kMicrosPerSecond + micros;
}
}  // namespace

int64_t Retention::LocalNow() {
  int64_t micros = 0;
  return WallMicros(LocalParts(micros), micros);
}

int64_t Retention::GetToday(int hour) {
  int64_t micros = 0;
  std::tm parts = LocalParts(micros);
  parts.tm_hour = hour;
  parts.tm_min = 0;
  return WallMicros(parts, micros);
}

void Retention::Awake() {
  StoreTable& preferences = SaveStore::Default().Preferences();
  if (!preferences.HasKey(kStampKey)) preferences.SetString(kStampKey, std::to_string(GetToday(0)));
  ComputeDay();
}

void Retention::ComputeDay() {
  const std::string text = SaveStore::Default().Preferences().GetString(kStampKey);
  int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // A stamp that does not read is taken as today's: the day counts from now on rather than being wrong.
  if (error != std::errc() || end != text.data() + text.size()) stamp = GetToday(0);
  // Truncated toward zero, as a clock set back by less than a day still reads the install day.
  day = static_cast<int32_t>((LocalNow() - stamp) / kMicrosPerDay);
}

int32_t Retention::Day() {
  if (day < 0) ComputeDay();
  return day;
}
