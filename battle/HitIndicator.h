#pragma once
// Shows where a hit on the hero came from: a red arrow beside the hero on screen, pointing at the attacker,
// that fades out on real time (a hit slows the game down).
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Camera;
class GameObject;
class Image;

class HitIndicator : public Component {
 public:
  static constexpr float kRadius = 190;  // reference pixels from the hero
  static constexpr float kShown = 0.9f;  // real seconds until it has faded out

  Image* arrow = nullptr;  // points up in its own frame
  GameObject* hero = nullptr;

  // The hit came from this object (a bullet's blast, a blade, a body); where it was is kept.
  void Point(const GameObject* source);
  void LateUpdate() override;

 private:
  Vector3 from_{0};
  bool shown_ = false;
};
