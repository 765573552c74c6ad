#include "content/monetisation/AdsObject.h"

#include "host/scene/GameObject.h"
#include "monetisation/AdsManager.h"

GameObject* BuildAdsManager() {
  GameObject* obj = GameObject::Create("AdsManager");
  obj->AddComponent<AdsManager>();
  return obj;
}
