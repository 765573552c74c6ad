#pragma once
// Shows an interstitial when the lobby opens, at most once per interval of real time since the last advert
// ended (a rewarded advert counts only when it paid). Kept across scene loads with the advert facade.
#include "host/scene/Component.h"

class TimeInterstitialShower : public Component {
 public:
  static inline TimeInterstitialShower* instance = nullptr;

  float interval = 90;
  float lastShown = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckTimeAndShowInterstitial();
  void ResetTime();
  void SetInterval(float remoteInterval);
};
