#pragma once
// The field a landed hole leaves: once a second it hurts the hero standing within its radius, and after its
// life it burns out (the hole lays it again at a later landing).
#include <vector>

#include "host/scene/Component.h"

class Collider;

class HoleEffect : public Component {
 public:
  static constexpr float Life = 8;

  std::vector<Collider*> _col;
  WaitForSeconds waittime{1};
  float Damage = 0;
  float Size_Col = 1;

  // Radius of the sphere collider on the field, times its scale.
  void Awake() override;
  void OnEnable() override;

  Routine DamageCor();
};
