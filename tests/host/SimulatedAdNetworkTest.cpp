/*
 * Drives a simulated advert network through start-up, load, show and close, and checks the order
 * of its reports. The listener turns callbacks into text lines, so a test can compare a whole
 * history or just the last line. The fixture starts the network before a test body runs, and a
 * test then moves its world's clock by hand to get past the load delay, the countdown and the
 * lingering end card. An advert has to be loaded before it is shown, and showing it uses up the
 * load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ads/AdCard.h"
#include "host/ads/SimulatedAdNetwork.h"
#include "tests/support/TestWorld.h"

namespace {

// Writes down every report of the network, in order.
class Reports : public AdNetworkListener {
 public:
  std::vector<std::string> lines;
  void OnSdkInitialized() override { lines.push_back("initialized"); }
  void OnInterstitialLoaded() override { lines.push_back("interstitial loaded"); }
  void OnInterstitialLoadFailed(const std::string& unit, int code) override {
    lines.push_back("interstitial failed " + unit + " " + std::to_string(code));
  }
  void OnInterstitialDisplayFailed() override { lines.push_back("interstitial display failed"); }
  void OnInterstitialHidden() override { lines.push_back("interstitial hidden"); }
  void OnRewardedAdLoaded() override { lines.push_back("rewarded loaded"); }
  void OnRewardedAdLoadFailed(const std::string& unit, int code) override {
    lines.push_back("rewarded failed " + unit + " " + std::to_string(code));
  }
  void OnRewardedAdDisplayFailed() override { lines.push_back("rewarded display failed"); }
  void OnRewardedAdDisplayed() override { lines.push_back("rewarded displayed"); }
  void OnRewardedAdClicked() override { lines.push_back("rewarded clicked"); }
  void OnRewardedAdHidden() override { lines.push_back("rewarded hidden"); }
  void OnRewardedAdReceivedReward(const std::string&, const std::string&, int amount) override {
    // The two strings are dropped; the amount alone makes the line, so an amount of 1 reads
    // "reward 1".
    lines.push_back("reward " + std::to_string(amount));
  }
};

// The steps in the tests are cut to these values: a load is ready after 0.5 s and a rewarded
// advert pays after 2 s.
AdSettings Quick() {
  AdSettings s;
  s.loadDelay = 0.5f;
  s.countdown = 2;
  return s;
}

class SimulatedNetwork : public ::testing::Test {
 protected:
  SimulatedNetwork() {
    // The listener is set before Initialize, so the start-up report is caught and "initialized" is
    // the first line in the tests that use this network.
    net.SetListener(&reports);
    net.Initialize();
    world.StepSeconds(0.2f);
  }
  void LoadRewarded() {
    net.LoadRewardedAd("0000000000000002");
    // 0.6 s is just past the 0.5 s load delay, so the outcome of the load has been reported on
    // return.
    world.StepSeconds(0.6f);
  }

  TestWorld world;
  SimulatedAdNetwork net{Quick()};
  Reports reports;
};

TEST_F(SimulatedNetwork, ARewardedAdvertPaysWhenItsCountdownEndsThenClosesByItself) {
  LoadRewarded();
  ASSERT_TRUE(net.IsRewardedAdReady());
  net.ShowRewardedAd();
  ASSERT_TRUE(net.card()->shown());
  EXPECT_EQ(net.card()->caption(), "2");
  // 1.9 s stops just short of the countdown of 2, and the next 0.2 s takes the clock to 2.1 s,
  // past it.
  world.StepSeconds(1.9f);
  EXPECT_EQ(reports.lines.back(), "rewarded displayed") << "nothing paid before the end";
  world.StepSeconds(0.2f);
  EXPECT_EQ(reports.lines.back(), "reward 1");
  EXPECT_EQ(net.card()->caption(), "REWARD EARNED");
  // The card stays up with its closing caption for kLinger seconds after the reward, and the
  // hidden report comes when that time is over.
  world.StepSeconds(SimulatedAdNetwork::kLinger);
  EXPECT_FALSE(net.card()->shown());
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"initialized", "rewarded loaded", "rewarded displayed", "reward 1",
                                                     "rewarded hidden"}));
  EXPECT_FALSE(net.IsRewardedAdReady()) << "one advert per load";
}

TEST_F(SimulatedNetwork, ClosedEarlyItPaysNothing) {
  LoadRewarded();
  net.ShowRewardedAd();
  world.StepSeconds(1);
  net.CloseCard();
  // Long enough for the countdown to have run out, had closing not stopped it; a late reward would
  // show up here.
  world.StepSeconds(3);
  EXPECT_FALSE(net.card()->shown());
  EXPECT_EQ(reports.lines.back(), "rewarded hidden");
  for (const std::string& line : reports.lines) EXPECT_NE(line, "reward 1");
}

TEST_F(SimulatedNetwork, TheAdvertRunsOnRealTimeWhileTheGameIsFrozen) {
  LoadRewarded();
  // The scale drops to 0 after the load, so the countdown of the shown advert is what runs with
  // the game clock stopped.
  world.SetTimeScale(0);
  net.ShowRewardedAd();
  world.StepSeconds(2.1f);
  EXPECT_EQ(reports.lines.back(), "reward 1");
}

struct LoadCase {
  const char* name;
  float fill;
  bool failLoad, failDisplay;
  std::vector<std::string> after;  // reports after start-up, load and show
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SimulatedOutcome : public SimulatedNetwork, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SimulatedOutcome, ReportsWhatItWasToldToDo) {
  // The settings change after start-up, so the network has to read them when it loads and shows,
  // not when it is built.
  net.settings.fill = GetParam().fill;
  net.settings.failLoad = GetParam().failLoad;
  net.settings.failDisplay = GetParam().failDisplay;
  LoadRewarded();
  net.ShowRewardedAd();
  // Drops the "initialized" line from the fixture, which leaves what the load and the show added.
  // No time passes after the show, so a refused show has to report at once.
  reports.lines.erase(reports.lines.begin());
  EXPECT_EQ(reports.lines, GetParam().after);
  // The card may still be null here, because no advert got as far as being shown.
  EXPECT_FALSE(net.card() && net.card()->shown());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SimulatedOutcome,
    ::testing::Values(
        LoadCase{"NoFill", 0, false, false, {"rewarded failed 0000000000000002 204", "rewarded display failed"}},
        LoadCase{"FailToLoad", 1, true, false, {"rewarded failed 0000000000000002 -1", "rewarded display failed"}},
        LoadCase{"FailToDisplay", 1, false, true, {"rewarded loaded", "rewarded display failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedNetwork, NothingLoadsBeforeStartUpAndTheBannerWaitsForItsUnit) {
  // A second network, not yet initialized, runs in the same world with a listener of its own.
  SimulatedAdNetwork fresh{Quick()};
  Reports heard;
  fresh.SetListener(&heard);
  fresh.LoadRewardedAd("0000000000000002");
  fresh.Initialize();
  world.StepSeconds(1);
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"initialized"})) << "a load before start-up is dropped";

  // Asking for a banner before its unit exists is remembered: nothing appears yet, and
  // CreateBanner then shows it without a second ShowBanner.
  net.ShowBanner();
  EXPECT_TRUE(net.card() == nullptr || !net.card()->bannerShown());
  net.CreateBanner("0000000000000003");
  EXPECT_TRUE(net.card()->bannerShown());
  net.HideBanner();
  EXPECT_FALSE(net.card()->bannerShown());
}

TEST_F(SimulatedNetwork, AnInterstitialShowsItsCardAndReportsItsClose) {
  net.LoadInterstitial("0000000000000001");
  world.StepSeconds(0.6f);
  ASSERT_TRUE(net.IsInterstitialReady());
  net.ShowInterstitial();
  ASSERT_TRUE(net.card()->shown());
  net.CloseCard();
  EXPECT_EQ(reports.lines.back(), "interstitial hidden");
  // The first show used up the load, so this one fails at once.
  net.ShowInterstitial();
  EXPECT_EQ(reports.lines.back(), "interstitial display failed") << "nothing loaded any more";
}

}  // namespace
