/*
 * Projects a point 5 units above the hero onto the screen each frame and moves the bar there;
 * without a camera or hero, which Start looks up once, the bar is left where it is.
 */
#include "battle/HPMyScript.h"

#include "battle/GameManager.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Vector3 kParked{50000, 50000, 50000};
constexpr float kAboveHead = 5;
}  // namespace

void HPMyScript::OnEnable() { transform->SetPosition(kParked); }

void HPMyScript::Start() {
  camera = Camera::main();
  if (GameManager* game = GameManager::instance) Player = game->Player;
}

void HPMyScript::LateUpdate() {
  if (!camera || !Player) return;
  const Vector3 screen = camera->WorldToScreenPoint(Player->transform.position() + Vector3(0, kAboveHead, 0));
  transform->SetPosition(Vector3(screen.x, screen.y, 0));
}
