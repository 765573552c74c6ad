/*
 * Routes game milestones through Send to the platform analytics service, which StartService brings
 * up or tells of another activation. The first copy to wake claims the shared instance; later
 * copies neither start the service nor react to focus. The service answers through callbacks, one
 * of which stops and restarts game time.
 */
#include "monetisation/FacebookManager.h"

#include "host/log/Log.h"
#include "host/time/Time.h"
#include "monetisation/Retention.h"
#include "progress/DataManager.h"

void FacebookManager::Awake() {
  // The advert object is built in every scene; the first copy reports for the whole run.
  if (instance) return;
  instance = this;
  StartService();
}

void FacebookManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void FacebookManager::OnApplicationFocus(bool focused) {
  // While the service is still not initialised, regaining focus tries the start again.
  if (focused && instance == this) StartService();
}

void FacebookManager::StartService() {
  Analytics& service = Analytics::Platform();
  if (service.IsInitialized()) {
    service.ActivateApp();
    return;
  }
  service.Initialize(
      [](bool ok) {
        if (ok)
          Analytics::Platform().ActivateApp();
        else
          Log::Line("Failed to initialise the analytics SDK");
      },
      [](bool hidden) {
        // Looks the object up when the report arrives, as the callback can outlive the copy that
        // registered it.
        if (instance) instance->OnHidden(hidden);
      });
}

void FacebookManager::OnHidden(bool hidden) {
  // Repeats must be dropped: a second hidden report would save the scale 0 already set here, and
  // showing the game again would leave it frozen. With one report each, 0.1 goes to 0 and back to
  // 0.1.
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    scaleWhenHidden_ = Time::timeScale();
    Time::SetTimeScale(0);
  } else {
    Time::SetTimeScale(scaleWhenHidden_);
  }
}

void FacebookManager::Send(const std::string& name, AnalyticsParameters parameters) {
  // Goes in front of the caller's parameters; -1 stands for a missing Retention component.
  parameters.insert(parameters.begin(), {"retention", Retention ? Retention->Day() : -1});
  Analytics::Platform().LogEvent(name, 1, parameters);
}

void FacebookManager::TryStage(int32_t stageNum) { Send("try", {{"stage", stageNum}}); }

void FacebookManager::ClearStage(int32_t stageNum) { Send("clear", {{"stage", stageNum}}); }

void FacebookManager::FailStage(int32_t stageNum, int32_t smallStage, int32_t userLevel) {
  Send("Fail", {{"stage", stageNum}, {"smallStage", smallStage}, {"UserLevel", userLevel}});
}

void FacebookManager::Launch() { Send("launch", {}); }

void FacebookManager::Ads_IS(int32_t stageNum, int32_t IS_totalCount) {
  if (DataManager* data = DataManager::instance) data->SaveRVIS();
  Send("Ads_IS", {{"stage", stageNum}, {"IS_totalCount", IS_totalCount}});
}

void FacebookManager::Ads_RV(int32_t stageNum, int32_t RV_totalCount, const std::string& _case) {
  if (DataManager* data = DataManager::instance) data->SaveRVIS();
  Send("Ads_RV", {{"stage", stageNum}, {"RV_totalCount", RV_totalCount}, {"case", _case}});
}

void FacebookManager::UpgradeClick(int32_t stageNum, int32_t level, const std::string& _case) {
  Send("Ads_RV", {{"stage", stageNum}, {"UserLevel", level}, {"case", _case}});
}
