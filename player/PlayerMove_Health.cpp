// Hits on the hero: the shield orbs, the landed hit with its reaction and blink, and the health bar.
#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "battle/HitIndicator.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/tweens/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "player/HealthText.h"
#include "player/PlayerMove.h"
#include "player/Replay.h"

namespace {
constexpr Color kFlashYellow{1, 0.92f, 0.016f, 1};
constexpr float kHitSlowMotion = 0.1f;
constexpr int kBlinks = 5;
}  // namespace

// Takes a hit in order: ignored while dead, invincible or after the boss is beaten, absorbed whole
// by a shield orb, or else taken from CurHP. A surviving hero blinks through InvincibleCor; the
// first fatal hit brings the revive offer and a later one leads to DeadCor.
void PlayerMove::PlayerGetDamage(float _damage, GameObject* _obj) {
  if (isDead || isInvincible) return;
  GameManager* game = GameManager::instance;
  if (game && game->IsBossWon()) return;
  if (game && game->buffShieldInt > 0) {
    SpendShieldOrb(*game);
    return;
  }
  CurHP -= _damage;
  const bool fatal = CurHP <= 0;
  if (hitIndicator) hitIndicator->Point(_obj);
  // Clears any earlier reaction first, so that its remaining steps cannot reset the animation, the
  // time scale or IsGetHit in the middle of the new one.
  StopAllCoroutines();
  CancelFullCharge(fatal);
  // Its switch-off was one of the routines just stopped.
  if (LaserTrail) LaserTrail->SetActive(false);
  StartCoroutine(GetHitCor(_obj));
  if (HPBarImage) {
    Transform* bar = &HPBarImage->gameObject->transform;
    Tweens::Rewind(bar);
    Tweens::Kill(bar);
    PunchScale(bar, Vector3(-0.05f), 0.1f, 10, 1);
  }
  ChangeHPBarImage();
  if (!fatal) {
    isInvincible = true;
    StartCoroutine(InvincibleCor());
    return;
  }
  isDead = true;
  // CurHP is not clamped: 5 health minus a hit of 20 gives -15, so the text that ChangeHPBarImage
  // wrote is replaced.
  if (hpTxt) hpTxt->text = "0";
  if (IsRevived) {
    if (game) game->PlayerDeadEffectOff();
    StopAllCoroutines();
    StartCoroutine(DeadCor());
    return;
  }
  IsRevived = true;
  // The hit reaction stops too, so its slow motion stays in force under the offer.
  StopAllCoroutines();
  DeadMotion();
  if (game) game->RevivePanelOn();
}

void PlayerMove::SpendShieldOrb(GameManager& game) {
  game.buffShieldInt -= 1;
  // The reduced count is the index of the orb to break: going from 3 to 2 breaks buffShield[2], so
  // the orbs go from the last to the first.
  const auto index = static_cast<std::size_t>(game.buffShieldInt);
  GameObject* orb = index < game.buffShield.size() ? game.buffShield[index] : nullptr;
  if (!orb) return;
  if (GameObject* burst = buffShieldCrashEffect) {
    burst->SetActive(false);
    // Parented to the orb only to place it in the orb's local space, then detached with its world
    // pose kept so that it outlives the orb's switch-off.
    burst->transform.SetParent(&orb->transform, true);
    burst->transform.localPosition = Vector3(0, 3, 2);
    burst->transform.SetRotation(Math::Euler(0, -180, 0));
    burst->transform.localScale = Vector3(8);
    burst->transform.SetParent(nullptr, true);
    burst->SetActive(true);
  }
  orb->SetActive(false);
}

Routine PlayerMove::GetHitCor(GameObject* other) {
  // Without an attacker the offset is zero, and normalizing a zero vector would give NaN, so there
  // is then no push.
  const Vector3 away = transform->position() - (other ? other->transform.position() : transform->position());
  const Vector3 n = glm::length(away) > 0 ? glm::normalize(away) : Vector3(0);
  // With Friction 0.1 a level push starts at 20, and Update then cuts it by a tenth each frame.
  Speed = Vector3(n.x * 2 / Friction, 0, n.z * 2 / Friction);
  if (GameManager* game = GameManager::instance) game->UIComboInit();
  ChangeAnimator(3);
  if (Image* tint = GradientImage) FadeTo(tint, 0.6f, 0.3f).OnComplete([tint] { FadeTo(tint, 0, 0.4f); });
  if (GetHitEffect) {
    GetHitEffect->transform.SetPosition(transform->position());
    Replay(GetHitEffect);
  }
  IsGetHit = true;
  // The full-charge slow motion is not slowed further; the hit only takes the lock away.
  if (IsTimeLock) {
    IsTimeLock = false;
  } else {
    Time::SetTimeScale(kHitSlowMotion);
    co_await WaitForSecondsRealtime{0.02f};
    Time::SetTimeScale(1);
  }
  ChangeAnimator(0);
  co_await WaitForSeconds{CannotMoveTimer};
  IsGetHit = false;
  if (GetHitEffect) GetHitEffect->SetActive(false);
}

void PlayerMove::ChangeHPBarImage() {
  if (HPBarImage) {
    Image* bar = HPBarImage;
    Tweens::Kill(bar);
    bar->SetFillAmount(CurHP / MaxHP);
    ColorTo(bar, kFlashYellow, 0.1f).OnComplete([bar] {
      Tweens::Rewind(bar);
      Tweens::Kill(bar);
      ColorTo(bar, Color::White(), 0.1f);
    });
  }
  if (hpTxt) hpTxt->text = HealthText(CurHP);
}

Routine PlayerMove::InvincibleCor() {
  for (int blink = 0; blink < kBlinks; ++blink) {
    // Five steps give 1, 0, 1, 0, 1, and the line after the loop takes the last shine off.
    SetMetallic(blink % 2 == 0 ? 1.0f : 0.0f);
    co_await waittime_Invincible;
  }
  SetMetallic(0);
  isInvincible = false;
}

void PlayerMove::SetMetallic(float value) {
  if (_material) _material->material()->SetFloat("_Metallic", value);
}
