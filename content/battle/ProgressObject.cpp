#include "content/battle/ProgressObject.h"

#include "content/hero/HeroTemplate.h"
#include "host/scene/GameObject.h"
#include "progress/DataManager.h"

GameObject* BuildDataManager() {
  GameObject* obj = GameObject::Create("DataManager");
  auto* data = obj->AddComponent<DataManager>();
  data->armorMaterial = HeroArmorMaterials();
  // One hero: quick on its feet, stopping within a few frames of letting go.
  data->PlayerDatas = {DataManager::PlayerData{10, 1, 0.2f, 0.35f, 0}};
  return obj;
}
