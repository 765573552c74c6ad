/*
 * Switches all layouts off before turning one on, so an index out of range, such as -1, leaves the
 * arena bare.
 */
#include "battle/MapObstacle.h"

#include "host/scene/GameObject.h"

void MapObstacle::Awake() { MapObstacleOff(); }

void MapObstacle::MakeObstacle(int index) {
  MapObstacleOff();
  if (index >= 0 && index < static_cast<int>(lv_Obstalce.size())) lv_Obstalce[index]->SetActive(true);
}

void MapObstacle::MapObstacleOff() {
  for (GameObject* layout : lv_Obstalce) layout->SetActive(false);
}
