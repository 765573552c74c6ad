#include "content/monetisation/AdsObject.h"

#include "host/scene/GameObject.h"
#include "monetisation/AdsManager.h"
#include "monetisation/TimeInterstitialShower.h"

GameObject* BuildAdsManager() {
  GameObject* obj = GameObject::Create("AdsManager");
  obj->AddComponent<AdsManager>();
  obj->AddComponent<TimeInterstitialShower>();
  return obj;
}
