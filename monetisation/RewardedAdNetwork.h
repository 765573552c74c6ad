#pragma once
// The rewarded side of the advertising mediation, as the advert facade uses it. Whatever network sits behind it
// (the desktop's simulated one, a phone's SDK, a test answering by hand) reports each shown advert's outcome to
// the listener: a reward when it paid, then always its close; or a display failure instead of both.
class RewardedAdListener {
 public:
  virtual void OnRewardedAdReceivedReward() = 0;
  virtual void OnRewardedAdHidden() = 0;
  virtual void OnRewardedAdDisplayFailed() = 0;

 protected:
  ~RewardedAdListener() = default;
};

class RewardedAdNetwork {
 public:
  virtual ~RewardedAdNetwork() = default;
  // Null stops the reports (the listener is going away).
  virtual void SetListener(RewardedAdListener* listener) = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdReady() const = 0;
  virtual void ShowRewardedAd() = 0;
};
