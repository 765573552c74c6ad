#include "content/monetisation/AdsObject.h"

#include "host/scene/GameObject.h"
#include "monetisation/AdsManager.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/Retention.h"
#include "monetisation/TimeInterstitialShower.h"

GameObject* BuildAdsManager() {
  GameObject* obj = GameObject::Create("AdsManager");
  obj->AddComponent<AdsManager>();
  obj->AddComponent<TimeInterstitialShower>();
  // The install day first: the analytics facade reports it from its first event on.
  auto* retention = obj->AddComponent<Retention>();
  obj->AddComponent<FacebookManager>()->Retention = retention;
  return obj;
}
