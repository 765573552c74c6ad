#pragma once
// The object that carries the advert facade and the interstitial timer, kept across scene loads. The facade
// starts the platform's advertising network, if the front end offers one; without one every rewarded advert
// counts as not shown.
class GameObject;

GameObject* BuildAdsManager();
