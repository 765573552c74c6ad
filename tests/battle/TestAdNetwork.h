#pragma once
// An advertising network that a test answers by hand: it starts at once, is ready when told, records what was
// asked of it, and plays out the rewarded advert being shown as the test says: paid (reward, then close), closed
// early, or failed to display.
#include <string>

#include "host/ads/AdNetwork.h"

class TestAdNetwork : public AdNetwork {
 public:
  bool ready = true;
  int shows = 0;
  int loads = 0;
  int interstitialLoads = 0;
  bool bannerShown = false;

  void SetListener(AdNetworkListener* listener) override { listener_ = listener; }
  void SetSdkKey(const std::string& /*key*/) override {}
  void SetUserId(const std::string& /*id*/) override {}
  void Initialize() override {
    if (listener_) listener_->OnSdkInitialized();
  }
  void SetHasUserConsent(bool /*consent*/) override {}
  void CreateBanner(const std::string& /*unit*/) override {}
  void ShowBanner() override { bannerShown = true; }
  void HideBanner() override { bannerShown = false; }
  void LoadInterstitial(const std::string& /*unit*/) override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewardedAd(const std::string& /*unit*/) override { ++loads; }
  bool IsRewardedAdReady() const override { return ready; }
  void ShowRewardedAd() override {
    ++shows;
    showing_ = true;
  }

  // An advert is on screen, waiting for its outcome.
  bool showing() const { return showing_; }
  void Pay() {
    if (!End()) return;
    listener_->OnRewardedAdReceivedReward("unit", "reward", 1);
    listener_->OnRewardedAdHidden();
  }
  void CloseEarly() {
    if (End()) listener_->OnRewardedAdHidden();
  }
  void FailToDisplay() {
    if (End()) listener_->OnRewardedAdDisplayFailed();
  }

 private:
  bool End() {
    const bool was = showing_ && listener_;
    showing_ = false;
    return was;
  }
  AdNetworkListener* listener_ = nullptr;
  bool showing_ = false;
};
