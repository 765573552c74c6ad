#pragma once
// The game's one door to rewarded adverts: a panel sets RewardIndex to its kind and calls ShowRewardedVideo;
// the outcome is routed to the battle controller's paying operation of that kind when the advert pays, and to
// its closing operation whenever the advert closes. Kept across scene loads; a later copy removes itself.
#include <cstdint>

#include "host/scene/Component.h"
#include "monetisation/RewardedAdNetwork.h"

class AdsManager : public Component, public RewardedAdListener {
 public:
  enum Reward : int32_t { Buff, BoxMoney, MoneyMoney, LoseMoney, Revive };

  static inline AdsManager* instance = nullptr;

  int32_t RewardIndex = Buff;

  void Awake() override;
  void OnDestroy() override;

  // Shows the rewarded advert of kind RewardIndex. With none ready (no network, nothing loaded) the advert
  // counts as closed unpaid at once, so the asking panel gets its buttons back.
  void ShowRewardedVideo();
  // Plugs the network in (null: none); the facade listens to it from then on.
  void SetRewardedNetwork(RewardedAdNetwork* network);

  void OnRewardedAdReceivedReward() override;
  void OnRewardedAdHidden() override;
  void OnRewardedAdDisplayFailed() override;

  // A panel's request of an advert of a kind: through the facade, or answered as closed unpaid when the scene
  // has none.
  static void Request(Reward kind);

 private:
  // The battle controller's operations for a kind; out-of-range kinds and a missing controller do nothing.
  static void RoutePaid(int32_t kind);
  static void RouteClosed(int32_t kind);

  RewardedAdNetwork* network_ = nullptr;
};
