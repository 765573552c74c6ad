#include "battle/HPBossScript.h"

#include "host/render/Camera.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Vector3 kParked{50000, 50000, 50000};
// Just over the tallest boss's horns: higher, the close battle camera would put it off the screen.
constexpr float kRaise = 6;
}  // namespace

void HPBossScript::OnEnable() { transform->SetPosition(kParked); }

void HPBossScript::Start() { camera = Camera::main(); }

void HPBossScript::Update() {
  if (!camera || !bossObj) return;
  const Vector3 screen = camera->WorldToScreenPoint(bossObj->transform.position() + Vector3(0, kRaise, 0));
  transform->SetPosition(Vector3(screen.x, screen.y, 0));
}
