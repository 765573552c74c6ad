#pragma once
// Advances every tween of the game.
class GameObject;

class TweenEngine {
 public:
  // Scaled tweens by dt, real-time tweens by the unscaled dt; completions fire here.
  void Advance(float dt, float unscaledDt);
  // Kills every tween whose target lives on the object.
  void OnObjectDestroyed(GameObject* obj);
};
