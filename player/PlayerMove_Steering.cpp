#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "host/core/Engine.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/UIParticleRenderer.h"
#include "host/ui/UiSystem.h"
#include "player/PlayerMove.h"

namespace {
// In viewport units, a hundredth of the screen: on a 1080 by 1920 screen about 11 pixels across or
// 19 up.
constexpr float kDeadZone = 0.01f;
constexpr float kKnobReach = 75;
constexpr Vector2 kJoystickRest{0, 450};
constexpr float kFacingOffset = -90;
constexpr float kLockOnStart = 100000000;
constexpr float kPointerHeight = 6;

Vector2 ToViewport(const Camera* camera, Vector2 screen) {
  if (camera) return Vector2(camera->ScreenToViewportPoint(Vector3(screen, 0)));
  return screen / Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void MoveToScreenPoint(GameObject* element, Vector2 screen) {
  element->transform.SetPosition(Vector3(screen, element->transform.position().z));
}
}  // namespace

void PlayerMove::Update() {
  // While the game stands the finger and the keys are the pause card's.
  if (Time::paused()) return;
  const Engine& engine = Engine::Current();
  const SteeringHold hold = steering_.Read(engine.pointer, engine.controls, engine.ui->controlsTaken());
  if (hold.down) {
    if (hold.fromKeys) {
      JoystickAtRest();
    } else {
      ClickDownPos = ToViewport(camera, hold.finger);
      if (JoyStickBack) MoveToScreenPoint(JoyStickBack, hold.finger);
    }
    TintJoystick(JoyStickActiveColor);
    if (DirArror) DirArror->SetActive(true);
    CurSP = 0;
    if (ChargeEffect) ChargeEffect->transform.localScale = Vector3(1);
  } else if (hold.held && !IsGetHit && DirArror && DirArror->activeInHierarchy()) {
    if (hold.charging) {
      CurSP += Time::deltaTime();
      ChargeTierUpdate();
    }
    if (hold.fromKeys) {
      Dir = Vector3(hold.steer, 0);
      if (JoyStick) JoyStick->transform.localPosition = Vector3(hold.steer * kKnobReach, 0);
    } else {
      ClickCurPos = ToViewport(camera, hold.finger);
      Dir = Vector3(ClickCurPos - ClickDownPos, 0);
    }
    // Inside the finger's dead zone the hero keeps its last velocity and heading; keys let go stand it still.
    if (glm::length(Dir) > kDeadZone && JoyStick && JoyStickBack) {
      ChangeAnimator(1);
      if (!hold.fromKeys) MoveToScreenPoint(JoyStick, hold.finger);
      // Clamped along the knob's own offset, in pixels: the viewport drag is squashed on a tall screen and
      // would turn the hero off the finger.
      const Vector3 reach = JoyStick->transform.localPosition;
      if (glm::length(reach) > kKnobReach) JoyStick->transform.localPosition = glm::normalize(reach) * kKnobReach;
      const Vector3 knob = JoyStick->transform.position();
      const Vector3 base = JoyStickBack->transform.position();
      const float dx = knob.x - base.x;
      const float dz = knob.y - base.y;
      Dir = Vector3(dx, 0, dz);
      // The offset is in pixels, so any deflection gives full speed: the stick only sets the direction.
      Speed = Vector3(dx * MaxSpeed, 0, dz * MaxSpeed);
      if (glm::length(Speed) > MaxSpeed) Speed = glm::normalize(Speed) * MaxSpeed;
      FaceOffset(dx, dz);
    } else if (hold.fromKeys) {
      Speed = Vector3(0);
      ChangeAnimator(2);
    }
  } else if (hold.up && !IsGetHit) {
    Speed = Vector3(0);
    ChangeAnimator(0);
  } else if (IsGetHit) {
    Speed *= 1 - Friction;
  } else {
    CurSP = 0;
    Speed *= 1 - Friction;
    ChangeAnimator(2);
  }

  if (hold.release) {
    LockOnTargeting();
    if (CurSP >= Chargetimer2)
      StartCoroutine(MaxSwordEffectCor2());
    else if (CurSP > Chargetimer1 || CurSP > Chargetimer)
      StartCoroutine(MaxSwordEffectCor(CurSP));
    EndCharge();
    if (LockOnTarget) {
      const Vector3 to = LockOnTarget->transform.position() - transform->position();
      FaceOffset(to.x, to.z);
    }
  }
  if (hold.up) {
    JoystickAtRest();
    if (DirArror) DirArror->SetActive(false);
  }

  if (CoolTimeImage) CoolTimeImage->SetValue(CurSP / MaxSP);
}

void PlayerMove::EndCharge() {
  CurSP = 0;
  SetSparkleScale(0);
  for (GameObject* aura : {ChargeEffect, ChargeEffect1, ChargeEffect2})
    if (aura) aura->SetActive(false);
}

void PlayerMove::LetGo() {
  // The full charge's trail was lit by this hold and leaves with it; a wave still in flight keeps its own.
  if (ChargeEffect2 && ChargeEffect2->activeSelf() && LaserTrail) LaserTrail->SetActive(false);
  EndCharge();
  JoystickAtRest();
  if (DirArror) DirArror->SetActive(false);
  if (CoolTimeImage) CoolTimeImage->SetValue(0);
  if (IsGetHit) return;
  Speed = Vector3(0);
  ChangeAnimator(0);
}

void PlayerMove::FaceOffset(float dx, float dz) {
  // atan2(dx, dz) measures from +z, while the hero faces its local +x, hence the quarter turn: a
  // drag to the right gives 90 - 90 = 0.
  const float yaw = std::atan2(dx, dz) * Math::Rad2Deg + kFacingOffset;
  transform->SetRotation(Math::Euler(0, yaw, 0));
  Dir = Vector3(0, yaw, 0);
}

void PlayerMove::LockOnTargeting() {
  LockOnTarget = nullptr;
  GameManager* game = GameManager::instance;
  if (!game) return;
  float best = kLockOnStart;
  const Vector3 here = transform->position();
  // Strictly closer only, so among equally distant enemies the earlier one in the list wins.
  for (GameObject* enemy : game->EnemyList) {
    if (!enemy || enemy->destroyed()) continue;
    const float d = glm::distance(here, enemy->transform.position());
    // With Range 10 and enemies at 7, 4 and 12, the one at 4 is chosen; with none in range
    // LockOnTarget stays null.
    if (best > d && d < Range) {
      LockOnTarget = enemy;
      best = d;
    }
  }
  // Pointer hangs on an enemy after a lock and can be destroyed along with it, hence the last
  // test.
  if (!LockOnTarget || !Pointer || Pointer->destroyed()) return;
  // Hung on the target so that it follows it and disappears with it.
  Pointer->transform.SetPosition(LockOnTarget->transform.position() + Vector3(0, kPointerHeight, 0));
  Pointer->transform.SetParent(&LockOnTarget->transform, true);
  Pointer->SetActive(true);
}

void PlayerMove::JoystickAtRest() {
  if (JoyStickBack)
    if (auto* rect = JoyStickBack->GetComponent<RectTransform>()) rect->SetAnchoredPosition(kJoystickRest);
  if (JoyStick) JoyStick->transform.localPosition = Vector3(0);
  TintJoystick(JoyStickOffColor);
}

void PlayerMove::TintJoystick(const Color& color) {
  // Knob first, then base.
  for (GameObject* part : {JoyStick, JoyStickBack})
    if (part)
      if (auto* image = part->GetComponent<Image>()) image->color = color;
}

void PlayerMove::SetSparkleScale(float scale) {
  if (spEffectSparkle) spEffectSparkle->scale = scale;
}
