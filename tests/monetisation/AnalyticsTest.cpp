#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "host/analytics/JsonlAnalytics.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/Retention.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
using Clock = std::chrono::system_clock;

// A UTC wall clock, so local dates are the same wherever the test runs.
Clock::time_point At(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return Clock::from_time_t(timegm(&parts));
}

class InstallDay : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    DataFolder::SetOverride(folder.Path());
    SaveStore::CloseDefault();
  }
  void TearDown() override {
    Retention::clock = nullptr;
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }
  int32_t DayOfARunAt(Clock::time_point now) {
    Retention::clock = [now] { return now; };
    Retention* retention = world.Make("Retention")->AddComponent<Retention>();
    return retention->Day();
  }
  TempFolder folder;
  TestWorld world;
};

struct LaterRun {
  Clock::time_point first, later;
  int32_t day;
};

TEST_F(InstallDay, CountsCalendarDaysSinceTheFirstRun) {
  const Clock::time_point first = At(2026, 3, 9, 23, 59, 30);
  const LaterRun runs[] = {
      {first, At(2026, 3, 9, 23, 59, 59), 0},
      {first, At(2026, 3, 10, 0, 1), 1},  // two minutes later, the next calendar day
      {first, At(2026, 3, 19, 12, 0), 10},
      {first, At(2026, 3, 8, 12, 0), 0},  // clock set back less than a day before the stamp
      {first, At(2026, 3, 7, 0, 0), -2},  // two days back
  };
  for (const LaterRun& run : runs) {
    SaveStore::Default().Preferences().DeleteKey("retentionStamp");
    EXPECT_EQ(DayOfARunAt(run.first), 0);
    EXPECT_EQ(DayOfARunAt(run.later), run.day);
  }
  // The stamp is the first run's midnight with its seconds kept.
  const int64_t stamp = std::stoll(SaveStore::Default().Preferences().GetString("retentionStamp"));
  EXPECT_EQ(stamp, Clock::to_time_t(At(2026, 3, 9, 0, 0, 30)) * int64_t{1'000'000});
}

// The service covering the game freezes it, and showing it again gives back the scale it had.
TEST(AnalyticsService, ShownAgainRestoresTheTimeScaleOfTheMomentItHid) {
  TempFolder folder;
  DataFolder::SetOverride(folder.Path());
  JsonlAnalytics service;
  Analytics::SetPlatform(&service);
  {
    TestWorld world;
    world.Make("Analytics")->AddComponent<FacebookManager>();
    for (float scale : {0.0f, 0.1f, 1.0f}) {
      Time::SetTimeScale(scale);
      service.SetHidden(true);
      EXPECT_EQ(Time::timeScale(), 0);
      service.SetHidden(true);
      service.SetHidden(false);
      EXPECT_EQ(Time::timeScale(), scale);
    }
  }
  Analytics::SetPlatform(nullptr);
  DataFolder::SetOverride({});
}

TEST(AnalyticsService, LinesAreJsonWhateverTheText) {
  EXPECT_EQ(JsonlAnalytics::Line("Ads_RV", 1, {{"stage", -4}, {"case", "a \"q\" \\ \n\x01"}}, "t"),
            R"({"name":"Ads_RV","value":1,"parameters":{"stage":-4,"case":"a \"q\" \\ \n\u0001"},"time":"t"})");
}

TEST(AnalyticsService, AnUnwritableLogLosesTheEventWithOneLine) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "analytics.jsonl");  // a folder where the file should be
  DataFolder::SetOverride(folder.Path());
  LogRecorder log;
  JsonlAnalytics service;
  service.LogEvent("try", 1, {});
  service.LogEvent("try", 1, {});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("analytics.jsonl"), std::string::npos);
  DataFolder::SetOverride({});
}
}  // namespace
