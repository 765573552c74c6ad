#pragma once
// The advertising mediation as the game uses it: one banner, one interstitial and one rewarded advert, each
// loaded, then shown, with their outcomes reported to a listener on the main thread. Whatever sits behind it
// (the desktop's simulated network, a phone's SDK, a test answering by hand) reports in this order: a shown
// rewarded advert that paid reports its reward, then always its close; one that could not be shown reports a
// display failure instead of both.
#include <string>

class AdNetworkListener {
 public:
  virtual void OnSdkInitialized() = 0;

  virtual void OnInterstitialLoaded() = 0;
  virtual void OnInterstitialLoadFailed(const std::string& unit, int errorCode) = 0;
  virtual void OnInterstitialDisplayFailed() = 0;
  virtual void OnInterstitialHidden() = 0;

  virtual void OnRewardedAdLoaded() = 0;
  virtual void OnRewardedAdLoadFailed(const std::string& unit, int errorCode) = 0;
  virtual void OnRewardedAdDisplayFailed() = 0;
  virtual void OnRewardedAdDisplayed() = 0;
  virtual void OnRewardedAdClicked() = 0;
  virtual void OnRewardedAdHidden() = 0;
  virtual void OnRewardedAdReceivedReward(const std::string& unit, const std::string& label, int amount) = 0;

 protected:
  ~AdNetworkListener() = default;
};

class AdNetwork {
 public:
  // Error codes of a failed load.
  static constexpr int kNoFill = 204;
  static constexpr int kLoadError = -1;

  virtual ~AdNetwork() = default;

  // The network this platform offers, if any (the desktop's simulated one once it is up).
  static AdNetwork* Platform();
  static void SetPlatform(AdNetwork* network);

  // Null stops the reports (the listener is going away).
  virtual void SetListener(AdNetworkListener* listener) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  // Reports OnSdkInitialized once the network is ready to load.
  virtual void Initialize() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  // A banner of the unit at the bottom centre, hidden until shown.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady() const = 0;
  virtual void ShowRewardedAd() = 0;
};
