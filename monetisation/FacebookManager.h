#pragma once
// The game's door to the app-events analytics: starts the service, reports app activations, and sends one event
// per play milestone and advert, each with the player's install day. The event names and parameter keys are
// what the analytics account sees: they never change. Kept across scene loads on the advert object.
#include <cstdint>
#include <string>

#include "host/analytics/Analytics.h"
#include "host/scene/Component.h"

class Retention;

class FacebookManager : public Component {
 public:
  static inline FacebookManager* instance = nullptr;

  ::Retention* Retention = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Back from the background: another activation.
  void OnApplicationFocus(bool focused) override;

  void TryStage(int32_t stageNum);
  void ClearStage(int32_t stageNum);
  void FailStage(int32_t stageNum, int32_t smallStage, int32_t userLevel);
  void Launch();
  // The advert events save both advert counters first.
  void Ads_IS(int32_t stageNum, int32_t IS_totalCount);
  void Ads_RV(int32_t stageNum, int32_t RV_totalCount, const std::string& _case);
  void UpgradeClick(int32_t stageNum, int32_t level, const std::string& _case);

 private:
  void StartService();
  // While the service covers the game the time scale is 0; showing it again gives back the scale it had, so a
  // count-in, a hit-stop or a slow motion goes on where it stood.
  void OnHidden(bool hidden);
  void Send(const std::string& name, AnalyticsParameters parameters);

  bool hidden_ = false;
  float scaleWhenHidden_ = 1;
};
