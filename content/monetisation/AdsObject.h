#pragma once
// The object that carries the advert facade, kept across scene loads. No rewarded network is plugged in here:
// until one is, every rewarded advert counts as not shown.
class GameObject;

GameObject* BuildAdsManager();
