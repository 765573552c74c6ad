// The interstitial: kept loaded, shown behind the loading cover, counted when it closes.
#include <limits>

#include "host/scene/GameObject.h"
#include "monetisation/AdsManager.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/TimeInterstitialShower.h"
#include "progress/DataManager.h"

void AdsManager::LoadInterstitial() {
  // A call before the network is ready is dropped without harm, because OnSdkInitialized loads an
  // interstitial itself.
  if (network_ && ready_) network_->LoadInterstitial(interstitialAdUnitId);
}

void AdsManager::ShowInterstitial() {
  // Leaving before the cover goes up matters: only a close or a display failure takes it down
  // again.
  if (!network_ || !network_->IsInterstitialReady()) return;
  SetLoadingPanel(true);
  network_->ShowInterstitial();
}

void AdsManager::OnInterstitialLoaded() { retryAttempt_IS = 0; }

void AdsManager::OnInterstitialLoadFailed(const std::string& /*unit*/, int /*errorCode*/) {
  // The count rises before it is passed on, so the first retry waits 2 seconds and the second 4; a
  // successful load resets it.
  retryAttempt_IS += 1;
  StartCoroutine(RetryCor(retryAttempt_IS, false));
}

void AdsManager::OnInterstitialDisplayFailed() {
  SetLoadingPanel(false);
  LoadInterstitial();
}

void AdsManager::OnInterstitialHidden() {
  if (DataManager* data = DataManager::instance) {
    const int32_t count = data->IS_totalCount;
    // The count stops at the top of what the save keeps.
    if (count < std::numeric_limits<int32_t>::max()) data->IS_totalCount = count + 1;
    // Analytics receives the count from before this advert, so the first one reports 0.
    if (FacebookManager* analytics = FacebookManager::instance)
      analytics->Ads_IS(data->StageIndex, count);
    else
      data->SaveRVIS();
  }
  SetLoadingPanel(false);
  if (TimeInterstitialShower* shower = TimeInterstitialShower::instance) shower->ResetTime();
  // A shown interstitial is used up, so the next is requested straight away.
  LoadInterstitial();
}

void AdsManager::SetLoadingPanel(bool on) {
  if (pannelLoading) pannelLoading->SetActive(on);
}
