// The charge of a steering hold and the sword waves it releases.
#include "audio/SoundManager.h"
#include "camera/CameraMove.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Slider.h"
#include "player/MaxSwordEffect.h"
#include "player/PlayerMove.h"
#include "player/SwordHit.h"

namespace {
constexpr float kWaveTurn = -90;
constexpr float kSlowMotion = 0.1f;
constexpr float kNormalFov = 30;
constexpr float kWindUpFov = 15;
constexpr float kChaseFov = 40;
constexpr float kChaseTime = 1.3f;
constexpr float kSettleTime = 0.2f;
constexpr float kFullSpeed = 30;
constexpr float kFullDamageFactor = 3;

bool IsOn(const GameObject* obj) { return obj && obj->activeSelf(); }

void SetOn(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void SetVolume(GameObject* wave, bool on) {
  if (auto* volume = wave->GetComponent<Collider>()) volume->SetEnabled(on);
}
}  // namespace

void PlayerMove::ChargeTierUpdate() {
  int tier = 0;
  if (CurSP > Chargetimer2 && !IsOn(ChargeEffect2))
    tier = 3;
  else if (CurSP > Chargetimer1 && !IsOn(ChargeEffect1) && !IsOn(ChargeEffect2))
    tier = 2;
  else if (CurSP > Chargetimer && !IsOn(ChargeEffect) && !IsOn(ChargeEffect1) && !IsOn(ChargeEffect2))
    tier = 1;
  if (tier == 0) return;
  static constexpr float kSparkle[] = {0, 50, 70, 100};
  SetOn(ChargeEffect, tier == 1);
  SetOn(ChargeEffect1, tier == 2);
  SetOn(ChargeEffect2, tier == 3);
  if (tier == 3) {
    SetOn(LaserTrail, true);
    if (SoundManager::instance) SoundManager::instance->Play(kChargeSound);
  }
  SetSparkleScale(kSparkle[tier]);
  if (!CoolTimeImage) return;
  // The gauge pops once per tier.
  Transform* gauge = &CoolTimeImage->gameObject->transform;
  Tweens::Rewind(gauge);
  Tweens::Kill(gauge);
  PunchScale(gauge, Vector3(0.1f), 0.2f, 10, 1);
}

Routine PlayerMove::MaxSwordEffectCor(float gauge) {
  GameObject* waveObj = MaxSwordEffect;
  if (!waveObj) co_return;
  waveObj->SetActive(false);
  // By the next frame the release has turned the hero to its target.
  co_await NextFrame{};
  SwordDir.y = transform->eulerAngles().y + kWaveTurn;
  waveObj->transform.SetPosition(transform->position());
  waveObj->transform.SetRotation(Math::Euler(SwordDir));
  if (SoundManager::instance) SoundManager::instance->Play(kWaveSound);
  if (auto* wave = waveObj->GetComponent<::MaxSwordEffect>()) {
    wave->Speed = gauge * 2 + 20;
    wave->Damage = Damage * kFullDamageFactor * (gauge / MaxSP) + ComboBonus();
    wave->IsMax = false;
  }
  waveObj->SetActive(true);
}

Routine PlayerMove::MaxSwordEffectCor2() {
  GameObject* waveObj = MaxSwordEffect2;
  if (!waveObj) co_return;
  waveObj->SetActive(false);
  SetVolume(waveObj, false);
  SetOn(MaxSwordChargeEffect, false);
  co_await NextFrame{};

  Time::SetTimeScale(kSlowMotion);
  IsTimeLock = true;
  if (MaxSwordChargeEffect) {
    MaxSwordChargeEffect->transform.SetPosition(transform->position());
    MaxSwordChargeEffect->SetActive(true);
  }
  LightFlash(1, 0.3f);
  IsGetHit = true;
  // The zoom runs on real time, so the slow motion lasts 0.6 real seconds; its end is the release.
  Tween zoom = camera ? FieldOfViewTo(camera, kWindUpFov, MaxSwordEffect::kWindUp)
                      : Tweens::DelayedCall(
                            MaxSwordEffect::kWindUp, [] {}, true);
  fullChargeZoom_ = zoom.SetUpdate(true).OnComplete([this] { FullChargeRelease(); });

  SwordDir.y = transform->eulerAngles().y + kWaveTurn;
  waveObj->transform.SetPosition(transform->position());
  waveObj->transform.SetRotation(Math::Euler(SwordDir));
  if (auto* wave = waveObj->GetComponent<::MaxSwordEffect>()) {
    wave->Speed = kFullSpeed;
    wave->Damage = Damage * kFullDamageFactor + ComboBonus();
    wave->IsMax = true;
  }
  // Out already, but unable to hit and unseen until the release.
  waveObj->SetActive(true);
  StartCoroutine(SwordEffectOff());
}

void PlayerMove::FullChargeRelease() {
  if (SoundManager* sounds = SoundManager::instance) {
    sounds->Play(kWaveSound);
    sounds->Play(kBlastSound);
  }
  IsGetHit = false;
  if (MaxSwordEffect2) SetVolume(MaxSwordEffect2, true);
  Time::SetTimeScale(1);
  if (camera) {
    if (auto* rig = camera->GetComponent<CameraMove>()) rig->ChaseObjCamera(MaxSwordEffect2, kChaseTime);
    Camera* view = camera;
    FieldOfViewTo(view, kChaseFov, kChaseTime).OnComplete([view] { FieldOfViewTo(view, kNormalFov, kSettleTime); });
  }
  IsTimeLock = false;
}

void PlayerMove::CancelFullCharge(bool fatal) {
  if (!fullChargeZoom_.IsActive()) return;
  // Stopping the hero's routines does not reach the zoom's completion: killed here, the wave never leaves a
  // stunned or fallen hero.
  fullChargeZoom_.Kill();
  SetOn(MaxSwordEffect2, false);
  if (camera) camera->fieldOfView = kNormalFov;
  // A fallen hero stays in the slow motion under the revive offer, as at any first death.
  if (!fatal) Time::SetTimeScale(1);
}

Routine PlayerMove::SwordEffectOff() {
  co_await waittime;
  SetOn(LaserTrail, false);
}
