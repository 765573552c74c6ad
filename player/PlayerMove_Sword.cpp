// The slash of each swing and the feedback of every hit the hero lands.
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "camera/CameraMove.h"
#include "host/haptics/Haptics.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"
#include "player/PlayerMove.h"

namespace {
constexpr float kSlashTurn = 180;
constexpr float kFlashRise = 0.1f;

struct Feedback {
  float shakeTime, shakePower;
  float flashPower, flashTime;
};
constexpr Feedback kStrong{0.2f, 0.4f, 0.07f, 0.2f};
constexpr Feedback kWeak{0.1f, 0.1f, 0.05f, 0.1f};
constexpr int kShakeVibrate = 60;
}  // namespace

void PlayerMove::SwordEffectFunc() {
  if (!SwordEffect) return;
  // Off first, so the activation below starts a fresh hit list.
  SwordEffect->SetActive(false);
  SwordDir.y = transform->eulerAngles().y + kSlashTurn;
  SwordEffect->transform.SetPosition(transform->position());
  SwordEffect->transform.SetRotation(Math::Euler(SwordDir));
  SwordEffect->SetActive(true);
}

void PlayerMove::AttackEffect(bool IsAttackEffect) { StartCoroutine(AttackCor(IsAttackEffect)); }

Routine PlayerMove::AttackCor(bool IsAttackEffect) {
  if (GameManager* game = GameManager::instance) game->UIComboTexting();
  if (SoundManager::instance) SoundManager::instance->Play(kHitSound);
  const Feedback& feel = IsAttackEffect ? kStrong : kWeak;
  if (CameraMove* rig = camera ? camera->GetComponent<CameraMove>() : nullptr)
    rig->CameraShake(feel.shakeTime, feel.shakePower, kShakeVibrate);
  if (IsAttackEffect)
    Haptics::MediumImpact();
  else
    Haptics::LightImpact();
  // The full-charge slow motion owns the time scale and the screen.
  if (IsTimeLock) co_return;
  LightFlash(feel.flashPower, feel.flashTime);
  if (!IsAttackEffect) co_return;
  Time::SetTimeScale(0);
  co_await waittimeRealTime;
  if (!IsTimeLock) Time::SetTimeScale(1);
}

void PlayerMove::SwordNormalAttack() {
  // One bolt at a time; every lightning buff makes the next one bigger and stronger.
  if (ElectricPower <= 0 || !electricEffect || electricEffect->activeSelf()) return;
  electricEffect->transform.SetPosition(transform->position());
  electricEffect->transform.localScale = Vector3(static_cast<float>(ElectricPower));
  electricEffect->SetActive(true);
}

void PlayerMove::LightFlash(float Power, float timer) {
  Image* tint = EnemyGradientImage;
  if (!tint) return;
  // A new flash takes over from one still fading, so two never fight over the alpha.
  Tweens::Kill(tint);
  FadeTo(tint, Power, kFlashRise).OnComplete([tint, timer] { FadeTo(tint, 0, timer).SetEase(Ease::OutExpo); });
}
