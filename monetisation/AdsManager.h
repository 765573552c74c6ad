#pragma once
// The game's one door to the advertising mediation. It starts the network, keeps one banner, one interstitial
// and one rewarded advert loaded (retrying failed loads after 2, 4, 8... seconds), and routes the outcome of
// every rewarded advert to the battle controller: a panel sets RewardIndex to its kind and calls
// ShowRewardedVideo; the kind's paying operation runs when the advert pays, its closing operation whenever the
// advert closes. Kept across scene loads; a later copy removes itself before it touches the network.
#include <cstdint>
#include <string>

#include "host/ads/AdNetwork.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class GameObject;

class AdsManager : public Component, public AdNetworkListener {
 public:
  enum Reward : int32_t { Buff, BoxMoney, MoneyMoney, LoseMoney, Revive };

  static inline AdsManager* instance = nullptr;

  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  GameObject* pannelLoading = nullptr;
  int32_t retryAttempt_IS = 0;
  int32_t retryAttempt_RV = 0;
  int32_t RewardIndex = Buff;

  // Start-up: the settings, then the network's key and initialisation.
  void Awake() override;
  void OnDestroy() override;

  // Shows the rewarded advert of kind RewardIndex. With none ready the advert counts as closed unpaid at once,
  // so the asking panel gets its buttons back.
  void ShowRewardedVideo();
  // A panel's request of an advert of a kind: through the facade, or answered as closed unpaid without one.
  static void Request(Reward kind);

  // First loads. The progress store asks for the rewarded advert and the banner when it starts, which may be
  // before the network is ready: such a request waits for it.
  void LoadRewardedAdAtFirst();
  void LoadBannerAtFirst();
  void LoadInterstitialAtFirst();
  void LoadRewardedAd();
  void InitializeBannerAds();
  void LoadInterstitial();
  void ShowBanner();
  void DestroyBanner();
  void ShowInterstitial();

  // Plugs a network in (null: none) and starts it; the facade listens to it from then on.
  void SetNetwork(AdNetwork* network);
  AdNetwork* network() const { return network_; }

  void OnSdkInitialized() override;
  void OnInterstitialLoaded() override;
  void OnInterstitialLoadFailed(const std::string& unit, int errorCode) override;
  void OnInterstitialDisplayFailed() override;
  void OnInterstitialHidden() override;
  void OnRewardedAdLoaded() override;
  void OnRewardedAdLoadFailed(const std::string& unit, int errorCode) override;
  void OnRewardedAdDisplayFailed() override;
  void OnRewardedAdDisplayed() override {}
  void OnRewardedAdClicked() override {}
  void OnRewardedAdHidden() override;
  void OnRewardedAdReceivedReward(const std::string& unit, const std::string& label, int amount) override;

 private:
  // The battle controller's operations for a kind; out-of-range kinds and a missing controller do nothing.
  static bool RoutePaid(int32_t kind);
  static void RouteClosed(int32_t kind);
  // The kind's name in the analytics.
  static const char* Label(int32_t kind);
  // Reloads after 2^attempt seconds of game time.
  Routine RetryCor(int32_t attempt, bool rewarded);
  void SetLoadingPanel(bool on);

  AdNetwork* network_ = nullptr;
  std::string sdkKey_;
  bool ready_ = false;
  bool rewardedWanted_ = false, bannerWanted_ = false, bannerShown_ = false, bannerMade_ = false;
};
