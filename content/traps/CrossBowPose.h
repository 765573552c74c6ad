#pragma once
// Poses the crossbow from the clip its animator plays: the string is drawn back over the reload and its lane
// on the floor brightens towards the shot; at the shot the string snaps home and the bow kicks back.
#include "host/scene/Component.h"

class Animator;
class GameObject;
class MeshRenderer;

class CrossBowPose : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* bow = nullptr;
  GameObject* string = nullptr;
  MeshRenderer* lane = nullptr;

  void LateUpdate() override;
};
