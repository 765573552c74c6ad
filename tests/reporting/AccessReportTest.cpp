#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

#include "host/device/Device.h"
#include "host/http/HttpClient.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "reporting/Tallyrun.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
using Clock = std::chrono::system_clock;
using Vellora::Tallyrun;

Clock::time_point Utc(int day, int hour, int minute, int second = 0) {
  std::tm parts{};
  parts.tm_year = 2026 - 1900;
  parts.tm_mon = 11;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return Clock::from_time_t(timegm(&parts));
}

// The keys of a form body, in order, and one field's value.
std::vector<std::string> Keys(const std::string& body) {
  std::vector<std::string> keys;
  for (std::size_t at = 0; at <= body.size();) {
    const std::size_t end = std::min(body.find('&', at), body.size());
    keys.push_back(body.substr(at, body.find('=', at) - at));
    at = end + 1;
  }
  return keys;
}
std::string Field(const std::string& body, const std::string& key) {
  const std::regex field("(^|&)" + key + "=([^&]*)");
  std::smatch m;
  return std::regex_search(body, m, field) ? m[2].str() : "<none>";
}

// Starts of the game in one data folder: each start is a fresh library, run over frames until its record is
// settled. The endpoint and a short timeout come from the environment, as a player would set them.
class AccessReport : public testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetOverride(folder.Path());
    SaveStore::CloseDefault();
    setenv("SLASHBOUND_REPORTING_TIMEOUT", "0.5", 1);
  }
  void TearDown() override {
    HttpClient::Default().Clear();
    Tallyrun::Reset();
    Tallyrun::clock = nullptr;
    Device::SetPlatform("");
    Device::SetAdvertisingRequest(nullptr);
    unsetenv("SLASHBOUND_REPORTING_TIMEOUT");
    setenv("SLASHBOUND_REPORTING_ACCESS_URL", "off", 1);
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }
  void PointAt(const std::string& url) { setenv("SLASHBOUND_REPORTING_ACCESS_URL", url.c_str(), 1); }
  // A start at the given moment; the frames it took until nothing was pending any more.
  int StartAt(Clock::time_point now) {
    Tallyrun::Reset();
    Tallyrun::clock = [now] { return now; };
    Tallyrun::AfterSceneLoad();
    return Settle();
  }
  int Settle() {
    int frames = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (HttpClient::Default().Pending() && std::chrono::steady_clock::now() < giveUp) {
      world.Step();
      ++frames;
    }
    return frames;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  TempFolder folder;
  TestWorld world;
  LogRecorder log;
};

TEST_F(AccessReport, InstallOnceThenAccessTheNextUtcDay) {
  LoopbackServer server(LoopbackServer::Answer::Ok);
  PointAt(server.Url());
  StartAt(Utc(24, 10, 0));
  ASSERT_EQ(server.Requests().size(), 1u);
  const LoopbackServer::Request first = server.Requests()[0];
  EXPECT_EQ(first.line, "POST /client/access HTTP/1.1");
  // The desktop has no advertising identifier, so no tracking and no "idfa".
  EXPECT_EQ(Keys(first.body),
            (std::vector<std::string>{"cc", "platform", "package_name", "cuid", "idfv", "access_type"}));
  EXPECT_EQ(Field(first.body, "platform"), "unknown");
  EXPECT_EQ(Field(first.body, "access_type"), "install");
  const std::string cuid = Field(first.body, "cuid");
  EXPECT_TRUE(std::regex_match(cuid, std::regex("[0-9a-f]{32}"))) << cuid;
  EXPECT_EQ(Count("[TALLYRUN] SUCCESSFUL: 200"), 1);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(cuid), std::string::npos) << line;

  StartAt(Utc(24, 23, 58));
  EXPECT_EQ(server.Requests().size(), 1u) << "one record a UTC day";

  // Just after midnight UTC is a new day, even where the local day is still the same.
  setenv("TZ", "EST5", 1);
  tzset();
  StartAt(Utc(25, 0, 0, 30));
  unsetenv("TZ");
  tzset();
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(Field(server.Requests()[1].body, "access_type"), "access");
  EXPECT_EQ(Field(server.Requests()[1].body, "cuid"), cuid) << "the identifier is kept";
  std::printf("access record as received: %s\n  %s\n", server.Requests()[1].line.c_str(),
              server.Requests()[1].body.c_str());
}

TEST_F(AccessReport, TrackingAllowedAndAReferrerAddTheirFields) {
  LoopbackServer server(LoopbackServer::Answer::Ok);
  PointAt(server.Url());
  Device::SetAdvertisingRequest([](Device::AdvertisingAnswer answer) {
    answer("ad-id", true, "");
    return true;
  });
  SaveStore::Default().Preferences().SetInt("PREF_REFERRER", 1);
  StartAt(Utc(24, 10, 0));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Keys(server.Requests()[0].body),
            (std::vector<std::string>{"cc", "platform", "package_name", "cuid", "idfv", "access_type", "idfa",
                                      "network", "deeplink_content"}));
  EXPECT_EQ(Field(server.Requests()[0].body, "idfa"), "ad-id");
  EXPECT_EQ(Field(server.Requests()[0].body, "network"), "facebook");
}

struct Fault {
  const char* name;
  std::optional<LoopbackServer::Answer> answer;  // none: nothing listens
  std::string platform;
  int retries;
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class AccessFaults : public AccessReport, public testing::WithParamInterface<Fault> {};

// Every failed attempt is retried a second later up to the platform's count, then the day is left for the next
// start; the game's frames go on all the while.
TEST_P(AccessFaults, RetriedThenLeftWhileFramesGoOn) {
  const Fault& fault = GetParam();
  Device::SetPlatform(fault.platform);
  std::optional<LoopbackServer> server;
  if (fault.answer) server.emplace(*fault.answer);
  const std::string origin =
      server ? server->Url() : "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
  // Phones speak only https; a closed port refuses it just the same.
  PointAt(fault.platform.empty() ? origin : "https" + origin.substr(4));
  const int frames = StartAt(Utc(24, 10, 0));
  EXPECT_EQ(Count("[TALLYRUN] ERROR: "), fault.retries);
  EXPECT_EQ(Count("[TALLYRUN] SUCCESSFUL"), 0);
  if (server) {
    EXPECT_EQ(server->Requests().size(), static_cast<std::size_t>(fault.retries + 1));
  }
  // Each retry waits a second of the game's time: 60 frames at least.
  EXPECT_GE(frames, 60 * fault.retries);
  EXPECT_FALSE(SaveStore::Default().Preferences().HasKey("PREF_LAST_ACCESS_DATE"));
  if (fault.answer == LoopbackServer::Answer::ServerError) {
    EXPECT_EQ(Count("[TALLYRUN] ERROR: 500"), fault.retries);
  }
}

INSTANTIATE_TEST_SUITE_P(Server, AccessFaults,
                         testing::Values(Fault{"Refused", std::nullopt, "", 1},
                                         Fault{"ServerError", LoopbackServer::Answer::ServerError, "", 1},
                                         Fault{"AnswersAfterFiveSeconds", LoopbackServer::Answer::Late, "", 1},
                                         Fault{"NeverAnswers", LoopbackServer::Answer::Never, "", 1},
                                         Fault{"RefusedOnAPhone", std::nullopt, "android", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The advert facade asks for the identifier before the first scene, so the library starts twice; however the
// two sets' advertising answers interleave with the second start, one record goes out.
TEST_F(AccessReport, TwoStartsOfTheLibraryPostOnce) {
  LoopbackServer server(LoopbackServer::Answer::Ok);
  PointAt(server.Url());
  std::vector<Device::AdvertisingAnswer> answers;
  Device::SetAdvertisingRequest([&](Device::AdvertisingAnswer answer) {
    answers.push_back(std::move(answer));
    return true;
  });
  // Steps: 'F' answers the first set, 'S' the second, 'I' starts the library again after the first scene.
  for (const std::string order : {"FIS", "IFS", "ISF"}) {
    SCOPED_TRACE(order);
    SaveStore::Default().Preferences().DeleteKey("PREF_LAST_ACCESS_DATE");
    const std::size_t before = server.Requests().size();
    answers.clear();
    Tallyrun::Reset();
    Tallyrun::clock = [] { return Utc(24, 10, 0); };
    Tallyrun::CustomUserID();
    for (char step : order) {
      if (step == 'I') Tallyrun::AfterSceneLoad();
      if (step == 'F') answers.at(0)("", false, "");
      if (step == 'S') answers.at(1)("", false, "");
      world.Step();
    }
    Settle();
    EXPECT_EQ(server.Requests().size(), before + 1);
  }
  EXPECT_EQ(Count("[TALLYRUN] SUCCESSFUL: 200"), 3);
}

TEST(Identifier, Md5IsThirtyTwoLowerCaseHexDigits) {
  EXPECT_EQ(Vellora::Identifier::HashMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Vellora::Identifier::HashMd5("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
}
}  // namespace
