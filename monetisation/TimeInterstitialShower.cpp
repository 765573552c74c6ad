/*
 * Compares real time since lastShown with the interval and asks the advert facade for an
 * interstitial once it is exceeded. Showing does not move lastShown here; ResetTime must be called
 * for a new wait to begin.
 */
#include "monetisation/TimeInterstitialShower.h"

#include "host/ads/AdSettings.h"
#include "host/time/Time.h"
#include "monetisation/AdsManager.h"

void TimeInterstitialShower::Awake() {
  // It shares the facade's object, which a later copy removes again.
  if (instance) return;
  instance = this;
  interval = AdSettings::Load().interstitialInterval;
}

void TimeInterstitialShower::Start() { ResetTime(); }

void TimeInterstitialShower::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TimeInterstitialShower::CheckTimeAndShowInterstitial() {
  // Strictly greater: with interval 90 and lastShown 10, a call at 100 still does nothing.
  if (Time::realtimeSinceStartup() - lastShown > interval && AdsManager::instance)
    AdsManager::instance->ShowInterstitial();
}

void TimeInterstitialShower::ResetTime() { lastShown = Time::realtimeSinceStartup(); }

void TimeInterstitialShower::SetInterval(float remoteInterval) { interval = remoteInterval; }
