/*
 * Builds tweens that read and write one property of a transform: world or local position, local
 * scale, world or local rotation. Positions and scales pass a getter and a setter to the general
 * Tweens functions. Rotations create their tween in the engine directly, because the goal is kept
 * in degrees while the value is a quaternion. The closures hold the bare Transform pointer, so
 * each tween also gets SetTarget(t), which ends it when the owning GameObject is destroyed.
 */
#include "host/tweens/TransformTweens.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/Transform.h"
#include "host/tweens/TweenEngine.h"

namespace {
// A null transform is logged and the caller returns an empty Tween. Chained settings do nothing on
// that handle, so game code can chain without checking.
bool Usable(const Transform* t) {
  if (!t) Log::Line("tween: a transform tween needs a transform");
  return t != nullptr;
}

Getter<Vector3> WorldPosition(Transform* t) {
  return [t] { return t->position(); };
}
Setter<Vector3> SetWorldPosition(Transform* t) {
  return [t](Vector3 v) { t->SetPosition(v); };
}
Getter<Vector3> LocalPosition(Transform* t) {
  return [t] { return t->localPosition; };
}
Setter<Vector3> SetLocalPosition(Transform* t) {
  return [t](Vector3 v) { t->localPosition = v; };
}
Getter<Vector3> LocalScale(Transform* t) {
  return [t] { return t->localScale; };
}
Setter<Vector3> SetLocalScale(Transform* t) {
  return [t](Vector3 v) { t->localScale = v; };
}

// The axis is a world axis, not the parent's. The setter writes the whole vector, but the other
// two components come from a fresh read, so MoveXTo and MoveYTo can run together on one transform.
Tween MoveAxis(Transform* t, float to, int axis, float duration) {
  if (!Usable(t)) return {};
  return Tweens::ToAxis(WorldPosition(t), SetWorldPosition(t), to, axis, duration).SetTarget(t);
}
Tween LocalMoveAxis(Transform* t, float to, int axis, float duration) {
  if (!Usable(t)) return {};
  return Tweens::ToAxis(LocalPosition(t), SetLocalPosition(t), to, axis, duration).SetTarget(t);
}
Tween ScaleAxis(Transform* t, float to, int axis, float duration) {
  if (!Usable(t)) return {};
  return Tweens::ToAxis(LocalScale(t), SetLocalScale(t), to, axis, duration).SetTarget(t);
}

// The degrees go into end unconverted, with w left at 0. As a quaternion, 720 degrees about y
// would equal no turn at all, and FastBeyond360 could not run the two turns. The kind tells a
// rotation goal from a punch amount, as both are stored in end.
Tween MakeRotation(Transform* t, Channel<Quaternion> channel, TweenKind kind, Vector3 degrees, float duration) {
  TweenEngine& engine = *Engine::Current().tweens;
  Tween tween = engine.Create(kind, duration, std::move(channel));
  engine.Find(tween)->end = Vector4(degrees, 0);
  return tween.SetTarget(t);
}

Channel<Quaternion> WorldRotation(Transform* t) {
  return {[t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }};
}
Channel<Quaternion> LocalRotation(Transform* t) {
  return {[t] { return t->localRotation; }, [t](Quaternion q) { t->localRotation = q; }};
}

// The callers build the channel before this null check. That is harmless, since its closures only
// capture the pointer and do not follow it until they are called.
Tween Rotate(Transform* t, Channel<Quaternion> channel, Vector3 degrees, float duration, RotateMode mode) {
  if (!Usable(t)) return {};
  const Tween tween = MakeRotation(t, std::move(channel), TweenKind::Rotate, degrees, duration);
  Engine::Current().tweens->Find(tween)->rotateMode = mode;
  return tween;
}
}  // namespace

Tween MoveTo(Transform* t, Vector3 to, float duration) {
  if (!Usable(t)) return {};
  return Tweens::To(WorldPosition(t), SetWorldPosition(t), to, duration).SetTarget(t);
}
Tween MoveXTo(Transform* t, float to, float duration) { return MoveAxis(t, to, 0, duration); }
Tween MoveYTo(Transform* t, float to, float duration) { return MoveAxis(t, to, 1, duration); }
Tween MoveZTo(Transform* t, float to, float duration) { return MoveAxis(t, to, 2, duration); }

Tween LocalMoveTo(Transform* t, Vector3 to, float duration) {
  if (!Usable(t)) return {};
  return Tweens::To(LocalPosition(t), SetLocalPosition(t), to, duration).SetTarget(t);
}
Tween LocalMoveXTo(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, 0, duration); }
Tween LocalMoveYTo(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, 1, duration); }
Tween LocalMoveZTo(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, 2, duration); }

Tween ScaleTo(Transform* t, Vector3 to, float duration) {
  if (!Usable(t)) return {};
  return Tweens::To(LocalScale(t), SetLocalScale(t), to, duration).SetTarget(t);
}
// One size for all axes: 2 becomes (2, 2, 2). The null check happens in the Vector3 overload.
Tween ScaleTo(Transform* t, float to, float duration) { return ScaleTo(t, Vector3(to), duration); }
Tween ScaleXTo(Transform* t, float to, float duration) { return ScaleAxis(t, to, 0, duration); }
Tween ScaleYTo(Transform* t, float to, float duration) { return ScaleAxis(t, to, 1, duration); }
Tween ScaleZTo(Transform* t, float to, float duration) { return ScaleAxis(t, to, 2, duration); }

Tween RotateTo(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(t, WorldRotation(t), eulerDegrees, duration, mode);
}
Tween LocalRotateTo(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(t, LocalRotation(t), eulerDegrees, duration, mode);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Usable(t)) return {};
  return Tweens::Punch(LocalScale(t), SetLocalScale(t), punch, duration, vibrato, elasticity).SetTarget(t);
}

// Tweens::Punch takes Vector3 channels only, so the quaternion punch is put together here with the
// same kind, vibrato and elasticity limit (1.5 becomes 1). It swings the local rotation, so the
// parent's own turning is not overwritten.
Tween PunchRotation(Transform* t, Vector3 punchDegrees, float duration, int vibrato, float elasticity) {
  if (!Usable(t)) return {};
  const Tween tween = MakeRotation(t, LocalRotation(t), TweenKind::Punch, punchDegrees, duration);
  TweenData* d = Engine::Current().tweens->Find(tween);
  d->vibrato = vibrato;
  d->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return tween;
}
