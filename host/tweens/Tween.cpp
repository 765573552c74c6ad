/*
 * Turns calls on handles into work on the current TweenEngine, which holds the tweens' data. A
 * handle is just a slot and a serial; it is looked up on each call, and a failed lookup makes the
 * call do nothing. New tweens are created first and given their end value, axis or callback right
 * after, which must happen before the engine first advances them. Without an engine, building
 * functions return empty handles and the per-target ones return 0.
 */
#include "host/tweens/Tween.h"

#include <algorithm>
#include <string>

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TweenEngine.h"

namespace {
// Null when there is no current engine or it has no tweens, so each caller has to test the result.
TweenEngine* CurrentTweens() { return Engine::HasCurrent() ? Engine::Current().tweens.get() : nullptr; }

// The end value is a Vector4 for every type, so TweenData needs no template; axis -1 means all
// components. The getter and setter are checked before Create, so a refused call leaves no
// half-made tween behind.
template <class T>
Tween MakeValue(Getter<T> getter, Setter<T> setter, const Vector4& end, int axis, float duration) {
  TweenEngine* engine = CurrentTweens();
  if (!engine) return {};
  if (!getter || !setter) {
    Log::Line("tween: a value tween needs a getter and a setter");
    return {};
  }
  const Tween t = engine->Create(TweenKind::Value, duration, Channel<T>{std::move(getter), std::move(setter)});
  TweenData* d = engine->Find(t);
  d->end = end;
  d->axis = axis;
  return t;
}

// The axis is checked against the type's own component count, because end[axis] would also accept
// 2 for a Vector2. Axis 1 with value 5 gives end (0, 5, 0, 0); the zeros are no goals, since the
// stored axis picks the one component that counts.
template <class T>
Tween MakeAxis(Getter<T> getter, Setter<T> setter, float endValue, int axis, int axes, float duration) {
  if (axis < 0 || axis >= axes) {
    Log::Line("tween: axis " + std::to_string(axis) + " out of range");
    return {};
  }
  Vector4 end(0);
  end[axis] = endValue;
  return MakeValue<T>(std::move(getter), std::move(setter), end, axis, duration);
}
}  // namespace

bool TweenHandle::IsActive() const {
  TweenEngine* e = CurrentTweens();
  return e && e->Find(*this);
}
bool TweenHandle::IsPlaying() const {
  TweenEngine* e = CurrentTweens();
  return e && e->IsPlaying(*this);
}
void TweenHandle::Kill(bool complete) const {
  if (TweenEngine* e = CurrentTweens()) e->Kill(*this, complete);
}
void TweenHandle::Complete() const {
  if (TweenEngine* e = CurrentTweens()) e->Complete(*this);
}
// The flag tells the engine whether to play on after going back: false here, true in Restart.
void TweenHandle::Rewind() const {
  if (TweenEngine* e = CurrentTweens()) e->Rewind(*this, false);
}
void TweenHandle::Restart() const {
  if (TweenEngine* e = CurrentTweens()) e->Rewind(*this, true);
}
void TweenHandle::Pause() const {
  if (TweenEngine* e = CurrentTweens()) e->SetPlaying(*this, false);
}
void TweenHandle::Play() const {
  if (TweenEngine* e = CurrentTweens()) e->SetPlaying(*this, true);
}

namespace {
TweenData* Data(const TweenHandle& h) {
  TweenEngine* e = CurrentTweens();
  return e ? e->Find(h) : nullptr;
}

// Timing belongs to the sequence once a tween is inside one.
TweenData* Unsequenced(const TweenHandle& h, const char* what) {
  TweenData* d = Data(h);
  if (d && d->parent != TweenData::kNone) {
    Log::Line(std::string("tween: ") + what + " of a tween inside a sequence is ignored; set it before adding");
    return nullptr;
  }
  return d;
}
}  // namespace

// Looks the tween up with Data, not Unsequenced: an ease shapes the value and not the timeline, so
// it can still be changed inside a sequence.
void TweenHandle::ApplyEase(Ease ease) const {
  TweenData* d = Data(*this);
  if (!d) return;
  if (d->kind == TweenKind::Sequence) {
    Log::Line("tween: a sequence plays linearly; its ease is ignored");
    return;
  }
  d->ease = ease;
}
void TweenHandle::ApplyDelay(float seconds) const {
  if (TweenData* d = Unsequenced(*this, "SetDelay")) d->delay = std::max(seconds, 0.0f);
}
// Any negative count is stored as -1, endless, and 0 is raised to one play: -3 gives -1, 0 gives
// 1.
void TweenHandle::ApplyLoops(int loops, LoopType type) const {
  TweenData* d = Unsequenced(*this, "SetLoops");
  if (!d) return;
  d->loops = loops < 0 ? -1 : std::max(loops, 1);
  d->loopType = type;
}
void TweenHandle::ApplyUpdate(bool realTime) const {
  if (TweenData* d = Data(*this)) d->realTime = realTime;
}
void TweenHandle::ApplyRelative(bool relative) const {
  if (TweenData* d = Data(*this)) d->relative = relative;
}
// The owner must be recorded before OnObjectDestroyed runs, since that call is given only the
// owner to find the tween by. An owner that is already destroyed is dealt with at once, because
// the notice of its destruction may have passed before this tween had it as owner.
void TweenHandle::ApplyTarget(const void* target, GameObject* owner) const {
  TweenEngine* e = CurrentTweens();
  if (!e || !e->Find(*this)) return;
  e->SetTarget(*this, target, owner);
  if (owner && owner->destroyed()) {
    Log::Line("tween: the target's object '" + owner->name + "' is destroyed; the tween is killed");
    CurrentTweens()->OnObjectDestroyed(owner);
  }
}
void TweenHandle::ApplyTarget(GameObject* obj) const { ApplyTarget(obj, obj); }
// A null component passes null as target and as owner, so no object's destruction ends the tween.
void TweenHandle::ApplyTarget(Component* component) const {
  ApplyTarget(component, component ? component->gameObject : nullptr);
}
void TweenHandle::ApplyTarget(Transform* transform) const {
  ApplyTarget(transform, transform ? transform->gameObject : nullptr);
}
void TweenHandle::ApplyOnComplete(std::function<void()> fn) const {
  if (TweenData* d = Data(*this)) d->onComplete = std::move(fn);
}
void TweenHandle::ApplyOnUpdate(std::function<void()> fn) const {
  if (TweenData* d = Data(*this)) d->onUpdate = std::move(fn);
}
void TweenHandle::ApplyKeepAlive(std::shared_ptr<const void> object) const {
  if (TweenData* d = Data(*this)) d->keepAlive = std::move(object);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (TweenEngine* e = CurrentTweens()) e->Append(*this, tween);
  return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
  if (TweenEngine* e = CurrentTweens()) e->Join(*this, tween);
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  if (TweenEngine* e = CurrentTweens()) e->Insert(*this, atSeconds, tween);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenEngine* e = CurrentTweens()) e->AppendInterval(*this, seconds);
  return *this;
}
// The callback becomes a zero-length tween on the timeline with fn as its completion. The sequence
// is looked up first, so a gone one creates nothing. If Append refuses, the new tween is killed
// without completing; left standing alone, it would run by itself and call fn outside the
// sequence.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenEngine* e = CurrentTweens();
  if (!e || !e->Find(*this)) return *this;
  const Tween call = e->Create(TweenKind::Callback, 0);
  e->Find(call)->onComplete = std::move(fn);
  if (!e->Append(*this, call)) call.Kill();
  return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  TweenEngine* e = CurrentTweens();
  if (!e || !e->Find(*this)) return *this;
  const Tween call = e->Create(TweenKind::Callback, 0);
  e->Find(call)->onComplete = std::move(fn);
  if (!e->Insert(*this, atSeconds, call)) call.Kill();
  return *this;
}

namespace Tweens {
Tween To(Getter<float> getter, Setter<float> setter, float endValue, float duration) {
  return MakeValue<float>(std::move(getter), std::move(setter), ToVector4(endValue), -1, duration);
}
Tween To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 endValue, float duration) {
  return MakeValue<Vector2>(std::move(getter), std::move(setter), ToVector4(endValue), -1, duration);
}
Tween To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float duration) {
  return MakeValue<Vector3>(std::move(getter), std::move(setter), ToVector4(endValue), -1, duration);
}
Tween To(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration) {
  return MakeValue<Color>(std::move(getter), std::move(setter), ToVector4(endValue), -1, duration);
}
Tween ToAxis(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, int axis, float duration) {
  return MakeAxis<Vector2>(std::move(getter), std::move(setter), endValue, axis, 2, duration);
}
Tween ToAxis(Getter<Vector3> getter, Setter<Vector3> setter, float endValue, int axis, float duration) {
  return MakeAxis<Vector3>(std::move(getter), std::move(setter), endValue, axis, 3, duration);
}
Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
  return MakeAxis<Color>(std::move(getter), std::move(setter), endAlpha, 3, 4, duration);
}

// Starts as a Value tween with the punch vector in end and becomes a Punch before it first
// advances; as a Value it would travel to that vector as its goal. When MakeValue refused, Data
// gives null and the empty handle is returned unchanged.
Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration, int vibrato,
            float elasticity) {
  Tween t = MakeValue<Vector3>(std::move(getter), std::move(setter), ToVector4(punch), -1, duration);
  if (TweenData* d = Data(t)) {
    d->kind = TweenKind::Punch;
    d->vibrato = vibrato;
    d->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  }
  return t;
}

::Sequence Sequence() {
  TweenEngine* e = CurrentTweens();
  return e ? e->CreateSequence() : ::Sequence();
}

namespace {
// A null target stops here because the engine takes null to mean all targets: Kill(nullptr)
// returns 0 instead of ending everything. KillAll goes to the engine directly for that reason.
int ForTarget(const void* target, TweenEngine::TargetOp op) {
  TweenEngine* e = CurrentTweens();
  return e && target ? e->ForTarget(target, op) : 0;
}
}  // namespace

int Kill(const void* target, bool complete) {
  return ForTarget(target, complete ? TweenEngine::TargetOp::KillCompleting : TweenEngine::TargetOp::Kill);
}
int Complete(const void* target) { return ForTarget(target, TweenEngine::TargetOp::Complete); }
int Rewind(const void* target) { return ForTarget(target, TweenEngine::TargetOp::Rewind); }
// Uses the Count operation, so asking leaves the tweens as they are.
bool IsTweening(const void* target) { return ForTarget(target, TweenEngine::TargetOp::Count) > 0; }
int KillAll(bool complete) {
  TweenEngine* e = CurrentTweens();
  return e ? e->ForTarget(nullptr, complete ? TweenEngine::TargetOp::KillCompleting : TweenEngine::TargetOp::Kill) : 0;
}
void Clear() {
  if (TweenEngine* e = CurrentTweens()) e->Clear();
}
}  // namespace Tweens

namespace Tweens {
// The wait is the tween's duration and fn its completion. Killing the handle earlier therefore
// drops the call, while Complete or Kill(true) makes it at once.
Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
  TweenEngine* e = CurrentTweens();
  if (!e) return {};
  Tween t = e->Create(TweenKind::Callback, seconds);
  e->Find(t)->onComplete = std::move(fn);
  return t.SetUpdate(realTime);
}
}  // namespace Tweens
