// The facade's start-up, its banner and the routing of rewarded adverts to the battle.
#include "monetisation/AdsManager.h"

#include <limits>

#include "battle/GameManager.h"
#include "host/ads/AdSettings.h"
#include "host/scene/GameObject.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/TimeInterstitialShower.h"
#include "progress/DataManager.h"
#include "reporting/Tallyrun.h"

void AdsManager::Awake() {
  // A scene that carries the facade can open again; the first copy keeps the network and the listeners, so a
  // reward is never routed twice.
  if (instance) {
    Destroy(gameObject);
    return;
  }
  DontDestroyOnLoad(gameObject);
  instance = this;
  const AdSettings settings = AdSettings::Load();
  interstitialAdUnitId = settings.interstitialUnit;
  rewardedAdUnitId = settings.rewardedUnit;
  bannerAdUnitId = settings.bannerUnit;
  sdkKey_ = settings.sdkKey;
  SetNetwork(AdNetwork::Platform());
}

void AdsManager::OnDestroy() {
  if (instance != this) return;
  SetNetwork(nullptr);
  instance = nullptr;
}

void AdsManager::SetNetwork(AdNetwork* network) {
  if (network_) network_->SetListener(nullptr);
  network_ = network;
  ready_ = false;
  bannerMade_ = false;
  if (!network_) return;
  network_->SetListener(this);
  network_->SetSdkKey(sdkKey_);
  network_->SetUserId(Vellora::Tallyrun::CustomUserID());
  network_->Initialize();
}

void AdsManager::OnSdkInitialized() {
  // The game asks nothing: the user's consent is declared at once.
  network_->SetHasUserConsent(true);
  ready_ = true;
  LoadInterstitial();
  if (rewardedWanted_) LoadRewardedAd();
  if (bannerWanted_) InitializeBannerAds();
}

void AdsManager::LoadRewardedAdAtFirst() {
  rewardedWanted_ = true;
  if (ready_) LoadRewardedAd();
}

void AdsManager::LoadBannerAtFirst() {
  bannerWanted_ = true;
  if (ready_) InitializeBannerAds();
}

void AdsManager::LoadInterstitialAtFirst() { LoadInterstitial(); }

void AdsManager::InitializeBannerAds() {
  if (!network_ || !ready_ || bannerMade_) return;
  bannerMade_ = true;
  network_->CreateBanner(bannerAdUnitId);
  if (bannerShown_) network_->ShowBanner();
}

void AdsManager::ShowBanner() {
  // Once asked for, the banner stays for the rest of the run; one not made yet shows when it is.
  bannerShown_ = true;
  if (network_ && bannerMade_) network_->ShowBanner();
}

void AdsManager::DestroyBanner() {
  bannerShown_ = false;
  if (network_ && bannerMade_) network_->HideBanner();
}

void AdsManager::ShowRewardedVideo() {
  if (network_ && network_->IsRewardedAdReady()) {
    network_->ShowRewardedAd();
    return;
  }
  RouteClosed(RewardIndex);
}

void AdsManager::Request(Reward kind) {
  if (!instance) {
    RouteClosed(kind);
    return;
  }
  instance->RewardIndex = kind;
  instance->ShowRewardedVideo();
}

void AdsManager::LoadRewardedAd() {
  if (network_ && ready_) network_->LoadRewardedAd(rewardedAdUnitId);
}

void AdsManager::OnRewardedAdLoaded() { retryAttempt_RV = 0; }

void AdsManager::OnRewardedAdLoadFailed(const std::string& /*unit*/, int /*errorCode*/) {
  retryAttempt_RV += 1;
  StartCoroutine(RetryCor(retryAttempt_RV, true));
}

void AdsManager::OnRewardedAdDisplayFailed() {
  LoadRewardedAd();
  // No close follows a display failure, and the asking panel waits for one.
  if (GameManager::instance) RouteClosed(RewardIndex);
}

void AdsManager::OnRewardedAdReceivedReward(const std::string& /*unit*/, const std::string& /*label*/, int /*amount*/) {
  if (!GameManager::instance) return;
  if (TimeInterstitialShower* shower = TimeInterstitialShower::instance) shower->ResetTime();
  if (!RoutePaid(RewardIndex)) return;
  if (DataManager* data = DataManager::instance) {
    const int32_t count = data->RV_totalCount;
    // The count stops at the top of what the save keeps.
    if (count < std::numeric_limits<int32_t>::max()) data->RV_totalCount = count + 1;
    if (FacebookManager* analytics = FacebookManager::instance)
      analytics->Ads_RV(data->StageIndex, count, Label(RewardIndex));
    else
      data->SaveRVIS();
  }
}

const char* AdsManager::Label(int32_t kind) {
  static constexpr const char* kLabels[] = {"Buff", "MoneyBox", "Stage End Money", "Lose Money", "Revive"};
  return kind >= Buff && kind <= Revive ? kLabels[kind] : "";
}

void AdsManager::OnRewardedAdHidden() {
  LoadRewardedAd();
  if (GameManager::instance) RouteClosed(RewardIndex);
}

Routine AdsManager::RetryCor(int32_t attempt, bool rewarded) {
  float delay = 1;
  for (int32_t i = 0; i < attempt && delay < 1e9f; ++i) delay *= 2;
  co_await WaitForSeconds{delay};
  if (rewarded)
    LoadRewardedAd();
  else
    LoadInterstitial();
}

bool AdsManager::RoutePaid(int32_t kind) {
  GameManager* gm = GameManager::instance;
  if (!gm) return false;
  switch (kind) {
    case Buff: gm->ADBuffGet(); return true;
    case BoxMoney: gm->ADBoxGet(); return true;
    case MoneyMoney: gm->StageMoneyADGet(); return true;
    case LoseMoney: gm->GetLoseADReward(); return true;
    case Revive: gm->ReviveGetReward(); return true;
    default: return false;
  }
}

void AdsManager::RouteClosed(int32_t kind) {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  switch (kind) {
    case Buff: gm->ADBuffCancel(); break;
    case BoxMoney: gm->ADBoxFail(); break;
    case MoneyMoney: gm->StageMoneyADFail(); break;
    case LoseMoney: gm->ClickLoseADFail(); break;
    case Revive: gm->ReviveFail(); break;
    default: break;
  }
}
