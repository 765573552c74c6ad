#include "battle/HPBossScript.h"

#include "host/render/Camera.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Vector3 kParked{50000, 50000, 50000};
// Over the boss's head.
constexpr float kRaise = 13;
}  // namespace

void HPBossScript::OnEnable() { transform->SetPosition(kParked); }

void HPBossScript::Start() { camera = Camera::main(); }

void HPBossScript::Update() {
  if (!camera || !bossObj) return;
  const Vector3 screen = camera->WorldToScreenPoint(bossObj->transform.position() + Vector3(0, kRaise, 0));
  transform->SetPosition(Vector3(screen.x, screen.y, 0));
}
