#pragma once
// The health bar that floats over an ordinary enemy, with its wind-up gauge and class icon. The spawner links
// it to its enemy; the enemy drives the gauge.
#include <array>

#include "host/render/Sprite.h"
#include "host/scene/Component.h"

class Camera;
class GameObject;
class Image;
class ObjectStatus;

class HPScript : public Component {
 public:
  Image* HPFill = nullptr;
  Image* cooltimeImage = nullptr;
  Image* EnemyClass = nullptr;
  // Archer, knight, mage, spear.
  std::array<Sprite, 4> EnemyClassSprites{};
  GameObject* thisObject = nullptr;
  ObjectStatus* status = nullptr;
  float y_pos = 0;
  Camera* camera = nullptr;

  // Parked off screen, so that it is never seen at a stale place before its first update.
  void OnEnable() override;
  void Start() override;
  void Update() override;
};
