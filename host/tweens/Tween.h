#pragma once
// Tweens: a value, a duration, an ease (default Ease::OutQuad; sequences Linear), an optional delay, loops and
// callbacks, run by the one TweenEngine in the frame's tween step. Scaled tweens advance by Time::deltaTime and
// stand still at time scale 0; SetUpdate(true) makes a tween run on real time.
//
// Rules callers rely on:
// - A tween created while tweens advance (inside a callback) first advances in the next frame's tween step.
// - The start value is read when the tween starts, after its delay; the delay counts once, not per loop.
// - The last step lands exactly on the end value; completion then fires once, and the tween is gone.
// - Loops: n plays (-1 forever, never completing); Restart jumps back, Yoyo plays back and forth, Incremental
//   adds the change each loop.
// - Rewind restores the start value without completion and pauses; Restart = Rewind + Play; Complete jumps to the
//   end and fires completion (ignored for endless loops); Kill stops where the value is.
// - Handles are safe: once the tween is gone (completed, killed, its target's object destroyed) every call on
//   an old handle is a no-op and IsActive() is false. Callbacks may create, kill or complete any tween, their own
//   included.
// - Target: each tween has a target pointer and the scene object that owns it. Transform shortcuts use the
//   Transform as target and its GameObject as owner; SetTarget(component) uses the component and its object.
//   Tweens::Kill(p) and friends act on every tween whose target or owner is p, so Kill(gameObject) stops all
//   tweens on that object while Kill(image) stops only the image's. They reach standalone tweens and whole
//   sequences (by the sequence's own target), never a tween inside a sequence. Destroying the owner kills its
//   tweens (no completion); a sequence dies with the owner of any tween inside it.
// - A zero time step (time scale 0 for scaled tweens) leaves tweens standing, zero-length ones included.
// - Transform shortcuts (MoveTo, ScaleTo, RotateTo, PunchScale, ...) are in TransformTweens.h.
//
// Writing a shortcut for a new property (UI image colour, fill amount, field of view, material colour or float):
// build it on Tweens::To / ToAxis / ToAlpha with small lambdas (a pointer or two of capture keeps them off the
// heap) and give it its target, e.g.
//   Tween FillAmountTo(Image* image, float to, float duration) {
//     return Tweens::To([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
//                        to, duration).SetTarget(image);
//   }
//   Tween FadeTo(Image* image, float alpha, float duration) {
//     return Tweens::ToAlpha([image] { return image->color; }, [image](Color c) { image->color = c; },
//                             alpha, duration).SetTarget(image);
//   }
// For a target that is not a component, pass its owner: SetTarget(material, renderer->gameObject); for one held
// by a shared_ptr, capture the plain pointer and add KeepAlive(sharedPtr).
#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/Math.h"
#include "host/tweens/Ease.h"

class Component;
class GameObject;
class Transform;
class TweenEngine;

enum class LoopType { Restart, Yoyo, Incremental };

enum class RotateMode {
  Fast,           // to the Euler angles the short way on each axis
  FastBeyond360,  // through the full angle, whole turns included
  LocalAxisAdd,   // adds the Euler angles about the object's own axes
};

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// A tween or sequence that may already be gone; copies refer to the same tween.
class TweenHandle {
 public:
  bool IsActive() const;
  // Active and not paused (for a tween inside a sequence: its sequence).
  bool IsPlaying() const;
  // Stops at the current value; with complete, jumps to the end and fires completion first.
  void Kill(bool complete = false) const;
  void Complete() const;
  void Rewind() const;
  void Restart() const;
  void Pause() const;
  void Play() const;
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 protected:
  TweenHandle() = default;
  TweenHandle(std::uint32_t slot, std::uint32_t serial) : slot_(slot), serial_(serial) {}
  void ApplyEase(Ease ease) const;
  void ApplyDelay(float seconds) const;
  void ApplyLoops(int loops, LoopType type) const;
  void ApplyUpdate(bool realTime) const;
  void ApplyRelative(bool relative) const;
  void ApplyTarget(const void* target, GameObject* owner) const;
  void ApplyTarget(GameObject* obj) const;
  void ApplyTarget(Component* component) const;
  void ApplyTarget(Transform* transform) const;
  void ApplyOnComplete(std::function<void()> fn) const;
  void ApplyOnUpdate(std::function<void()> fn) const;
  void ApplyKeepAlive(std::shared_ptr<const void> object) const;

 private:
  friend class TweenEngine;
  std::uint32_t slot_ = 0, serial_ = 0;
};

// Chainable settings shared by Tween and Sequence, returning the caller's own handle type.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  Self& SetEase(Ease ease) {
    ApplyEase(ease);
    return self();
  }
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return self();
  }
  // True: advance by the unscaled frame time (runs while the time scale is 0).
  Self& SetUpdate(bool realTime) {
    ApplyUpdate(realTime);
    return self();
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    ApplyRelative(relative);
    return self();
  }
  Self& SetTarget(GameObject* obj) {
    ApplyTarget(obj);
    return self();
  }
  Self& SetTarget(Component* component) {
    ApplyTarget(component);
    return self();
  }
  Self& SetTarget(Transform* transform) {
    ApplyTarget(transform);
    return self();
  }
  // Any pointer as an id, with the object whose destruction ends the tween (nullptr: it lives until done).
  // The owner is not optional, so a component whose header is missing cannot slip in here unowned.
  Self& SetTarget(const void* id, GameObject* owner) {
    ApplyTarget(id, owner);
    return self();
  }
  // Fires once, after the final value is set.
  Self& OnComplete(std::function<void()> fn) {
    ApplyOnComplete(std::move(fn));
    return self();
  }
  // Fires after every step that set a value.
  Self& OnUpdate(std::function<void()> fn) {
    ApplyOnUpdate(std::move(fn));
    return self();
  }
  // Holds the object until the tween is gone, so that its getter and setter may capture a plain pointer to it
  // (a capture of a pointer or two stays off the heap; a shared_ptr capture does not).
  Self& KeepAlive(std::shared_ptr<const void> object) {
    ApplyKeepAlive(std::move(object));
    return self();
  }

 protected:
  TweenSettings() = default;
  TweenSettings(std::uint32_t slot, std::uint32_t serial) : TweenHandle(slot, serial) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;  // refers to no tween

 private:
  friend class TweenEngine;
  Tween(std::uint32_t slot, std::uint32_t serial) : TweenSettings(slot, serial) {}
};

// A timeline of tweens and callbacks. A tween added here is played by the sequence only: its delay becomes an
// offset, its loops a longer part, its own SetUpdate is ignored. Set its settings before adding it.
// Sequences do not nest, and Incremental loops play as Restart. On the way back of a Yoyo loop values run
// backwards and no callbacks fire.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;  // refers to no sequence
  // At the current end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the tween added last (with Append, Join or Insert).
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  friend class TweenEngine;
  Sequence(std::uint32_t slot, std::uint32_t serial) : TweenSettings(slot, serial) {}
};

namespace Tweens {
// Any value through a getter and a setter.
Tween To(Getter<float> getter, Setter<float> setter, float endValue, float duration);
Tween To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 endValue, float duration);
Tween To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float duration);
Tween To(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration);
// One component (0 x, 1 y, 2 z; for colours 3 is alpha); the others are read live and left as they are, so
// tweens of different axes of one value run side by side.
Tween ToAxis(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, int axis, float duration);
Tween ToAxis(Getter<Vector3> getter, Setter<Vector3> setter, float endValue, int axis, float duration);
Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);
// A damped oscillation around the start value that ends exactly on it: vibrato swings per second,
// elasticity 0..1 how far it swings back past the start.
Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration, int vibrato = 10,
            float elasticity = 1);
::Sequence Sequence();

// Per target (see the rules above); each returns how many tweens it acted on.
int Kill(const void* target, bool complete = false);
int Complete(const void* target);
int Rewind(const void* target);
int KillAll(bool complete = false);
bool IsTweening(const void* target);
// Kills every tween and shrinks the pool back to the slots it starts with.
void Clear();
}  // namespace Tweens

namespace Tweens {
// Calls fn after the seconds (scaled unless realTime); SetTarget ties it to an object's life.
Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);
}  // namespace Tweens
