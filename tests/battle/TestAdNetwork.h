#pragma once
// A rewarded-advert network that a test answers by hand: it is ready when told, records what was asked of it,
// and plays out the advert being shown as the test says: paid (reward, then close), closed early, or failed to
// display.
#include "monetisation/RewardedAdNetwork.h"

class TestAdNetwork : public RewardedAdNetwork {
 public:
  bool ready = true;
  int shows = 0;
  int loads = 0;

  void SetListener(RewardedAdListener* listener) override { listener_ = listener; }
  void LoadRewardedAd() override { ++loads; }
  bool IsRewardedAdReady() const override { return ready; }
  void ShowRewardedAd() override {
    ++shows;
    showing_ = true;
  }

  // An advert is on screen, waiting for its outcome.
  bool showing() const { return showing_; }
  void Pay() {
    if (!End()) return;
    listener_->OnRewardedAdReceivedReward();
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
  RewardedAdListener* listener_ = nullptr;
  bool showing_ = false;
};
