/*
 * Each activation repaints the strip, empties its fill and starts a scale tween; the completion
 * makes both pictures transparent, and 0.1 s later the object hides itself. AttackReadyTimer is
 * read when the tween is built, so it is set before activation, as SpearMove::WindUp does. Without
 * a ReadyEffect the strip stays until something else hides it.
 */
#include "enemies/markings/EnemyStraightAttack.h"

#include "enemies/markings/MarkingPaint.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

namespace {
// The strip starts as a line across the owner's end and grows along its length.
constexpr Vector3 kEmpty{1, 0, 1};
}  // namespace

void EnemyStraightAttack::Awake() {
  ori_color = MarkingPaint::Get(gameObject);
  ori_color1 = MarkingPaint::Get(ReadyEffect);
  if (ReadyEffect) ReadyEffect->transform.localScale = kEmpty;
}

void EnemyStraightAttack::OnEnable() {
  // The last run ended with alpha 0; the colours saved in Awake bring the pictures back.
  MarkingPaint::Set(gameObject, ori_color);
  MarkingPaint::Set(ReadyEffect, ori_color1);
  if (!ReadyEffect) return;
  ReadyEffect->transform.localScale = kEmpty;
  StartCoroutine(AttackReadyCor());
}

Routine EnemyStraightAttack::AttackReadyCor() {
  Tweens::Rewind(&ReadyEffect->transform);
  Tweens::Kill(&ReadyEffect->transform);
  ScaleTo(&ReadyEffect->transform, Vector3(1), AttackReadyTimer).OnComplete([this] {
    MarkingPaint::Clear(gameObject);
    MarkingPaint::Clear(ReadyEffect);
    if (gameObject->activeInHierarchy()) StartCoroutine(DeActiveCor());
  });
  co_return;
}

Routine EnemyStraightAttack::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  gameObject->SetActive(false);
}
