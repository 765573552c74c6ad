#include "monetisation/AdsManager.h"

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"

void AdsManager::Awake() {
  // A scene that carries the facade can open again; the first copy keeps the network and the listeners, so a
  // reward is never routed twice.
  if (instance) {
    Destroy(gameObject);
    return;
  }
  DontDestroyOnLoad(gameObject);
  instance = this;
}

void AdsManager::OnDestroy() {
  if (instance != this) return;
  SetRewardedNetwork(nullptr);
  instance = nullptr;
}

void AdsManager::SetRewardedNetwork(RewardedAdNetwork* network) {
  if (network_) network_->SetListener(nullptr);
  network_ = network;
  if (!network_) return;
  network_->SetListener(this);
  network_->LoadRewardedAd();
}

void AdsManager::ShowRewardedVideo() {
  if (network_ && network_->IsRewardedAdReady()) {
    network_->ShowRewardedAd();
    return;
  }
  RouteClosed(RewardIndex);
}

void AdsManager::OnRewardedAdReceivedReward() { RoutePaid(RewardIndex); }

void AdsManager::OnRewardedAdHidden() {
  if (network_) network_->LoadRewardedAd();
  RouteClosed(RewardIndex);
}

void AdsManager::OnRewardedAdDisplayFailed() {
  if (network_) network_->LoadRewardedAd();
  // No close follows a display failure, and the asking panel waits for one.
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

void AdsManager::RoutePaid(int32_t kind) {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  switch (kind) {
    case Buff: gm->ADBuffGet(); break;
    case BoxMoney: gm->ADBoxGet(); break;
    case MoneyMoney: gm->StageMoneyADGet(); break;
    case LoseMoney: gm->GetLoseADReward(); break;
    case Revive: gm->ReviveGetReward(); break;
    default: break;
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
