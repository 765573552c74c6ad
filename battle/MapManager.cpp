#include "battle/MapManager.h"

#include "host/scene/GameObject.h"
#include "progress/DataManager.h"

GameObject* MapManager::MapInitSetting() {
  if (MapObjs.empty() || !DataManager::instance) return nullptr;
  const int n = static_cast<int>(MapObjs.size());
  // The stage number never goes below 0, but a hand-edited save might.
  const int m = ((DataManager::instance->StageIndex % n) + n) % n;
  mapObjtemp = Instantiate(MapObjs[m]);
  return mapObjtemp;
}
