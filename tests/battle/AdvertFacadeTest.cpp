#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "battle/GameManager.h"
#include "host/ads/AdCard.h"
#include "host/ads/SimulatedAdNetwork.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "monetisation/AdsManager.h"
#include "monetisation/TimeInterstitialShower.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"

namespace {

AdSettings Quick(float fill = 1) {
  AdSettings s;
  s.loadDelay = 0.5f;
  s.countdown = 2;
  s.fill = fill;
  return s;
}

int Saved(const char* key) { return SaveStore::Default().Saves().GetInt(key, -1); }

// A battle on the desktop's simulated advert network, played by a test player who presses the advert buttons
// and the advert card's close button.
class SimulatedAdverts {
 public:
  explicit SimulatedAdverts(AdSettings settings = Quick()) : net(settings) {
    AdNetwork::SetPlatform(&net);
    b = std::make_unique<BattleWorld>();
  }
  GameManager& gm() { return b->gm(); }
  bool CardUp() const { return net.card() && net.card()->shown(); }
  // A player out of keys, offered the advert spin.
  void OutOfKeys() {
    gm().keyCount = 0;
    gm().BuffButtonOnOff();
    b->world().StepSeconds(0.3f);
  }
  bool ButtonsBack() {
    for (int i : {1, 2}) {
      GameObject* button = gm().buffButton[i];
      if (!button->activeSelf() || !button->GetComponent<Button>()->interactable ||
          button->transform.localScale.x < 0.999f)
        return false;
    }
    return true;
  }

  // Made before the battle and gone after it, as in the front end.
  SimulatedAdNetwork net;
  std::unique_ptr<BattleWorld> b;
};

// The progress store asks for the first rewarded advert and the banner while the network is still starting:
// both wait for it instead of being dropped.
TEST(AdvertFacade, TheFirstAdvertsAreRequestedOnceTheNetworkIsReady) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  EXPECT_TRUE(a.net.initialized());
  EXPECT_TRUE(a.net.IsRewardedAdReady());
  EXPECT_TRUE(a.net.IsInterstitialReady());
  EXPECT_TRUE(a.net.card()->bannerShown()) << "the battle asked for the banner";
  EXPECT_EQ(a.net.bannerUnit(), AdsManager::instance->bannerAdUnitId);
}

enum class Spin { Paid, ClosedEarly, FailedToDisplay };

const char* SpinName(Spin s) {
  switch (s) {
    case Spin::Paid: return "Paid";
    case Spin::ClosedEarly: return "ClosedEarly";
    case Spin::FailedToDisplay: return "FailedToDisplay";
  }
  return "?";
}
void PrintTo(Spin s, std::ostream* os) { *os << SpinName(s); }

class AdvertSpinOnTheNetwork : public ::testing::TestWithParam<Spin> {};

TEST_P(AdvertSpinOnTheNetwork, PaysOnlyAnAdvertThatRanToItsEnd) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  a.OutOfKeys();
  a.net.settings.failDisplay = GetParam() == Spin::FailedToDisplay;
  a.b->Tap(a.gm().buffButton[2]);
  if (GetParam() == Spin::FailedToDisplay) {
    EXPECT_FALSE(a.CardUp());
  } else {
    ASSERT_TRUE(a.CardUp());
  }
  if (GetParam() == Spin::Paid) {
    ASSERT_TRUE(a.b->RunFor(4.5f, [&] { return a.gm().buffWonObj->activeSelf(); })) << "spun once the count ended";
    EXPECT_EQ(AdsManager::instance->RewardIndex, AdsManager::Buff);
    EXPECT_EQ(Saved("RV_totalCount"), 1);
    EXPECT_FALSE(a.CardUp()) << "the card closed by itself a moment after paying";
    ASSERT_TRUE(a.b->RunFor(1, [&] { return a.net.IsRewardedAdReady(); })) << "the next one loads";
    EXPECT_TRUE(a.b->WaitForCountIn());
    return;
  }
  if (GetParam() == Spin::ClosedEarly) {
    a.b->world().StepSeconds(0.5f);
    a.b->Tap(a.net.card()->closeButton());
    EXPECT_FALSE(a.CardUp());
  }
  a.b->world().StepSeconds(2.8f);
  EXPECT_FALSE(a.ButtonsBack());
  ASSERT_TRUE(a.b->RunFor(0.6f, [&] { return a.ButtonsBack(); })) << "3 s after the close";
  EXPECT_FALSE(a.gm().buffWonObj->activeSelf());
  EXPECT_EQ(a.gm().buffButton[0]->activeSelf(), false);
  EXPECT_EQ(Saved("RV_totalCount"), 0);
  EXPECT_EQ(AdsManager::instance->RewardIndex, AdsManager::Buff);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdvertSpinOnTheNetwork,
                         ::testing::Values(Spin::Paid, Spin::ClosedEarly, Spin::FailedToDisplay),
                         [](const auto& info) { return std::string(SpinName(info.param)); });

// With no fill the rewarded advert is asked for again after 2, 4 and 8 s; the panel that asked meanwhile is
// answered at once, and the first success starts the delays over.
TEST(AdvertFacade, FailedLoadsRetryWithGrowingDelaysWhileThePanelCarriesOn) {
  AdSettings s = Quick(0);
  s.loadDelay = 0;
  SimulatedAdverts a(s);
  AdsManager& ads = *AdsManager::instance;
  std::vector<float> failedAt;
  int seen = 0;
  a.b->RunFor(15.5f, [&] {
    if (ads.retryAttempt_RV != seen) {
      seen = ads.retryAttempt_RV;
      failedAt.push_back(Time::time());
    }
    return false;
  });
  ASSERT_EQ(failedAt.size(), 4u);
  const float frame = a.b->world().frameTime;
  EXPECT_NEAR(failedAt[1] - failedAt[0], 2, 2 * frame);
  EXPECT_NEAR(failedAt[2] - failedAt[1], 4, 2 * frame);
  EXPECT_NEAR(failedAt[3] - failedAt[2], 8, 2 * frame);

  ASSERT_TRUE(a.b->WaitForStartPanel());
  a.OutOfKeys();
  a.b->Tap(a.gm().buffButton[2]);
  EXPECT_FALSE(a.CardUp());
  EXPECT_TRUE(a.b->RunFor(3.5f, [&] { return a.ButtonsBack(); })) << "not left hanging";

  a.net.settings.fill = 1;
  ASSERT_TRUE(a.b->RunFor(17, [&] { return a.net.IsRewardedAdReady(); }));
  EXPECT_EQ(ads.retryAttempt_RV, 0);
}

// The battle scene carries the facade, and opening it again must not add a second one: each reward would be
// routed and counted twice.
TEST(AdvertFacade, OneFacadeAfterTheBattleOpensAgain) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  AdsManager* first = AdsManager::instance;
  SceneManager::LoadScene("Game");
  a.b->world().Step(2);
  ASSERT_TRUE(a.b->WaitForStartPanel());
  EXPECT_EQ(AdsManager::instance, first);
  a.OutOfKeys();
  a.b->Tap(a.gm().buffButton[2]);
  ASSERT_TRUE(a.b->RunFor(4.5f, [&] { return a.gm().buffWonObj->activeSelf(); }));
  a.b->world().StepSeconds(1.5f);
  EXPECT_EQ(Saved("RV_totalCount"), 1) << "paid and counted once";
  EXPECT_EQ(AdsManager::instance->retryAttempt_RV, 0);
}

// A rewarded advert that ends outside a battle (a test control in the lobby) pays nothing and counts nothing.
TEST(AdvertFacade, ARewardWithNoBattleOpenIsNeitherPaidNorCounted) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  a.b->world().RegisterScene("Lobby", [] { GameObject::Create("LobbyStandIn"); });
  SceneManager::LoadScene("Lobby");
  a.b->world().StepSeconds(1);
  ASSERT_EQ(GameManager::instance, nullptr);
  const float lastShown = TimeInterstitialShower::instance->lastShown;
  AdsManager::instance->RewardIndex = AdsManager::Buff;
  AdsManager::instance->ShowRewardedVideo();
  ASSERT_TRUE(a.CardUp());
  a.b->world().StepSeconds(2 + SimulatedAdNetwork::kLinger + 0.2f);
  EXPECT_FALSE(a.CardUp());
  EXPECT_EQ(Saved("RV_totalCount"), 0);
  EXPECT_EQ(TimeInterstitialShower::instance->lastShown, lastShown) << "not a paid advert";
}

// An interstitial shows on entering the lobby only once the interval has passed since the last advert ended.
TEST(AdvertFacade, TheInterstitialWaitsForItsInterval) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  TimeInterstitialShower& shower = *TimeInterstitialShower::instance;
  shower.interval = 10;
  shower.ResetTime();
  a.b->world().StepSeconds(9);
  shower.CheckTimeAndShowInterstitial();
  EXPECT_FALSE(a.CardUp());
  a.b->world().StepSeconds(1.2f);
  shower.CheckTimeAndShowInterstitial();
  ASSERT_TRUE(a.CardUp());
  a.b->Tap(a.net.card()->closeButton());
  EXPECT_EQ(Saved("IS_totalCount"), 1);
  a.b->world().StepSeconds(1);
  shower.CheckTimeAndShowInterstitial();
  EXPECT_FALSE(a.CardUp()) << "the close starts the interval again";
}

// Counts saved at the top of their range stay there: one more would overflow.
TEST(AdvertFacade, CountsAtTheTopStayThere) {
  SimulatedAdverts a;
  ASSERT_TRUE(a.b->WaitForStartPanel());
  DataManager& data = *DataManager::instance;
  data.RV_totalCount = data.IS_totalCount = std::numeric_limits<int32_t>::max();
  a.OutOfKeys();
  a.b->Tap(a.gm().buffButton[2]);
  ASSERT_TRUE(a.b->RunFor(4.5f, [&] { return a.gm().buffWonObj->activeSelf(); }));
  EXPECT_EQ(Saved("RV_totalCount"), std::numeric_limits<int32_t>::max());
  a.b->world().StepSeconds(1.5f);
  TimeInterstitialShower& shower = *TimeInterstitialShower::instance;
  shower.interval = 0;
  shower.CheckTimeAndShowInterstitial();
  ASSERT_TRUE(a.CardUp());
  a.b->Tap(a.net.card()->closeButton());
  EXPECT_EQ(Saved("IS_totalCount"), std::numeric_limits<int32_t>::max());
}
}  // namespace
