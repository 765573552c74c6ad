#pragma once
// The desktop's advertising mediation: a simulated network with nothing behind it. Loads take loadDelay seconds
// of real time and find an advert for the share `fill` of them (or all fail, when told); a shown advert is the
// full-screen card with its kind, a countdown and a close button. A rewarded advert pays when its countdown
// ends and not when it is closed early; once it has run, the card closes by itself a moment later, so nothing
// waits on a press that only a player could make. The front end owns one and offers it as the platform's
// network; it must outlive the engine whose scenes use it. Its clock and its card are scene objects kept across
// scene loads, made when the facade first starts it.
#include <memory>
#include <random>
#include <string>

#include "host/ads/AdNetwork.h"
#include "host/ads/AdSettings.h"
class AdCard;
class GameObject;

class SimulatedAdNetwork : public AdNetwork {
 public:
  static constexpr float kInitDelay = 0.1f;
  // How long a card that has run stays up before it closes by itself.
  static constexpr float kLinger = 1;

  AdSettings settings;

  explicit SimulatedAdNetwork(AdSettings s = {});
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // One frame of real time: start-up, loads and the advert on screen move on.
  void Advance(float dt);

  void SetListener(AdNetworkListener* listener) override { listener_ = listener; }
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void SetUserId(const std::string& id) override { userId_ = id; }
  void Initialize() override;
  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  void CreateBanner(const std::string& unit) override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady() const override { return interstitial_.state == Slot::Ready; }
  void ShowInterstitial() override;
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady() const override { return rewarded_.state == Slot::Ready; }
  void ShowRewardedAd() override;

  // What is on screen, for the window and for tests.
  AdCard* card() const { return card_.get(); }
  bool initialized() const { return initialized_; }
  const std::string& bannerUnit() const { return bannerUnit_; }
  // The close button's press.
  void CloseCard();

 private:
  struct Slot {
    enum State { Idle, Loading, Ready } state = Idle;
    float timer = 0;
    std::string unit;
  };
  enum class Showing { None, Interstitial, Rewarded };

  void Load(Slot& slot, const std::string& unit);
  // A load that has taken its time: true when it found an advert.
  bool Finish(Slot& slot);
  void Advance(Slot& slot, float dt, bool rewarded);
  void Show(Showing kind);
  void EndShow();
  AdCard& Card();

  AdNetworkListener* listener_ = nullptr;
  std::string sdkKey_, userId_, bannerUnit_;
  bool consent_ = false;
  bool initializing_ = false, initialized_ = false;
  float initTimer_ = 0;
  bool bannerShown_ = false;
  Slot interstitial_, rewarded_;
  Showing showing_ = Showing::None;
  float remaining_ = 0, linger_ = 0;
  bool paid_ = false;
  std::minstd_rand fillDraw_{1};
  std::unique_ptr<AdCard> card_;
  GameObject* clock_ = nullptr;
};
