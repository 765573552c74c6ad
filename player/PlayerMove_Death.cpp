// The hero's first death under the revive offer, its death for good, and the revive.
#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "camera/CameraMove.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

namespace {
constexpr int kDeadAnimation = 44;
constexpr int kReviveBlinks = 4;
constexpr float kFadeBlend = 2;
}  // namespace

void PlayerMove::DeadMotion() {
  if (_rb) _rb->velocity = Vector3(0);
  SetCollider(false);
  if (JoyStickBack) JoyStickBack->SetActive(false);
  ChangeAnimator(kDeadAnimation);
  SetEnabled(false);
}

// Ends the hero without the revive offer. Running routines are stopped before DeadCor starts,
// because a stop afterwards would end DeadCor as well.
void PlayerMove::PlayerDead() {
  if (GameManager* game = GameManager::instance) game->PlayerDeadEffectOff();
  StopAllCoroutines();
  StartCoroutine(DeadCor());
}

Routine PlayerMove::DeadCor() {
  if (deadEffect) deadEffect->SetActive(true);
  SetCollider(false);
  EndInit();
  if (_rb) _rb->velocity = Vector3(0);
  if (camera)
    if (auto* rig = camera->GetComponent<CameraMove>()) rig->DeadCamera();
  if (JoyStickBack) JoyStickBack->SetActive(false);
  ChangeAnimator(kDeadAnimation);
  SetEnabled(false);
  if (BgmManager::instance) BgmManager::instance->FadeOutMusic();
  if (SoundManager::instance) SoundManager::instance->Play(kDefeatSound);
  // The wait runs in real time because a fatal hit can leave GetHitCor's scale of 0.1 in force,
  // and a scaled second would then last ten. The next line puts the scale back.
  co_await WaitForSecondsRealtime{1};

  Time::SetTimeScale(1);
  if (_rb) _rb->velocity = Vector3(0);
  if (GameManager* game = GameManager::instance) game->LosePanel();
  if (!_material) co_return;
  // The tween callbacks fire after this coroutine has ended, so they hold their own copy of the
  // pointer.
  MeshRenderer* body = _material;
  // The body turns black in one second and fades out in the next, while its metallic value rises
  // and falls over the same two seconds.
  ColorTo(body, Color(0, 0, 0, 1), 1).OnComplete([body] {
    body->material()->SetFloat("_Mode", kFadeBlend);
    FadeTo(body, 0, 1);
  });
  FloatTo(body, 1, "_Metallic", 1).OnComplete([body] { FloatTo(body, 0, "_Metallic", 1); });
}

void PlayerMove::PlayerRevive() {
  StartCoroutine(reviveCor());
  if (JoyStickBack) JoyStickBack->SetActive(true);
  SetCollider(true);
  ChangeAnimator(0);
  // Set before ChangeHPBarImage, which draws the bar from CurHP / MaxHP.
  CurHP = MaxHP;
  ChangeHPBarImage();
}

Routine PlayerMove::reviveCor() {
  // Still counted as dead while it blinks, so nothing can hurt it yet.
  for (int blink = 0; blink < kReviveBlinks; ++blink) {
    SetMetallic(1);
    co_await waittime_Invincible;
    SetMetallic(0);
    co_await waittime_Invincible;
  }
  // PlayerGetDamage refuses hits while either flag is set, so the hero stays protected until here,
  // after eight waits.
  isDead = false;
  isInvincible = false;
}

void PlayerMove::SetCollider(bool on) {
  if (auto* body = GetComponent<Collider>()) body->SetEnabled(on);
}
