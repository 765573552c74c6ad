/*
 * Carries a marking from showing to switch-off: OnEnable starts the fill tween, whose completion
 * calls Complete to release the attack and start DeActiveCor. The colours are read once in Awake
 * and painted back at each showing, because Complete and OnDisable clear them.
 */
#include "bosses/skills/BossSkillReady.h"

#include "enemies/markings/MarkingPaint.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

void BossSkillReady::Awake() {
  ori_color = MarkingPaint::Get(gameObject);
  ori_color1 = MarkingPaint::Get(ReadyEffect);
  if (ReadyEffect) ReadyEffect->transform.localScale = EmptyFill();
  HandOver();
}

void BossSkillReady::OnEnable() {
  // Laid where the boss put it: it stays there while the boss moves on.
  if (detaches_) transform->SetParent(nullptr, true);
  MarkingPaint::Set(gameObject, ori_color);
  MarkingPaint::Set(ReadyEffect, ori_color1);
  OnShow();
  if (!ReadyEffect) return;
  StopFill();
  ReadyEffect->transform.localScale = EmptyFill();
  StartCoroutine(AttackReadyCor());
}

void BossSkillReady::OnDisable() {
  if (ReadyEffect) {
    StopFill();
    ReadyEffect->transform.localScale = Vector3(0);
  }
  StopAllCoroutines();
  MarkingPaint::Clear(gameObject);
  MarkingPaint::Clear(ReadyEffect);
}

Routine BossSkillReady::AttackReadyCor() {
  StopFill();
  ScaleTo(&ReadyEffect->transform, Vector3(1), AttackReadyTimer).SetEase(fillEase_).OnComplete([this] { Complete(); });
  co_return;
}

void BossSkillReady::Complete() {
  Release();
  MarkingPaint::Clear(gameObject);
  MarkingPaint::Clear(ReadyEffect);
  // Release belongs to the kind, so the closing routine starts only if the marking is still active
  // after it.
  if (gameObject->activeInHierarchy()) StartCoroutine(DeActiveCor());
}

Routine BossSkillReady::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  gameObject->SetActive(false);
}

void BossSkillReady::StopFill() {
  // The rewind comes first, since a killed tween leaves nothing to rewind.
  Tweens::Rewind(&ReadyEffect->transform);
  Tweens::Kill(&ReadyEffect->transform);
}

// A lane keeps its full width in x and z and grows from 0 to 1 in y.
Vector3 BossSkillReady::EmptyFill() const { return fill_ == Fill::Area ? Vector3(0) : Vector3(1, 0, 1); }
