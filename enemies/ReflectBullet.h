#pragma once
// A bullet turned back by the hero: it hits with the hero's own damage.
#include "enemies/BulletStatus.h"

class ReflectBullet : public BulletStatus {
 public:
  void Start() override;
};
