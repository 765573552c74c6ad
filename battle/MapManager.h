#pragma once
// Chooses the arena of a stage: the templates take turns by stage number.
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class GameObject;

class MapManager : public Component {
 public:
  std::vector<Prefab> MapObjs;
  GameObject* mapObjtemp = nullptr;
  float MapSizeX = 60;
  float MapSizeZ = 90;

  // Clones the arena template of the saved stage.
  GameObject* MapInitSetting();
};
