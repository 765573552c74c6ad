#pragma once
// The wall-and-block layouts of one arena; at most one is on at a time.
#include <vector>

#include "host/scene/Component.h"

class GameObject;

class MapObstacle : public Component {
 public:
  std::vector<GameObject*> lv_Obstalce;

  // An arena starts with every layout off.
  void Awake() override;
  void MakeObstacle(int index);
  void MapObstacleOff();
};
