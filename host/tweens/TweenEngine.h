#pragma once
// Advances every tween of the game. Tweens live in a pool of slots that are reused, so steady play allocates
// nothing; handles carry the slot and a serial number that is never reused, so old handles stay harmless.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "host/tweens/TweenData.h"

class GameObject;

class TweenEngine {
 public:
  TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Scaled tweens by dt, real-time tweens by the unscaled dt; completions fire here.
  void Advance(float dt, float unscaledDt);
  // Kills every tween whose target lives on the object (a sequence with any such tween inside).
  void OnObjectDestroyed(GameObject* obj);

  // The building blocks of the facade in Tween.h.
  Tween Create(TweenKind kind, float duration, TweenChannel channel = {});
  ::Sequence CreateSequence();
  TweenData* Find(const TweenHandle& h);
  // What the tween animates and the object whose end kills it (either may be null).
  void SetTarget(const TweenHandle& h, const void* target, GameObject* owner);
  bool IsPlaying(const TweenHandle& h);
  void Kill(const TweenHandle& h, bool complete);
  void Complete(const TweenHandle& h);
  void Rewind(const TweenHandle& h, bool thenPlay);
  void SetPlaying(const TweenHandle& h, bool playing);
  // Adds a tween to a sequence at a time (plus its own delay); false when refused (misuse is logged).
  bool Insert(const ::Sequence& seq, double at, const TweenHandle& tween);
  bool Join(const ::Sequence& seq, const TweenHandle& tween);
  bool Append(const ::Sequence& seq, const TweenHandle& tween);
  bool AppendInterval(const ::Sequence& seq, float seconds);
  enum class TargetOp { Kill, KillCompleting, Complete, Rewind, Count };
  int ForTarget(const void* target, TargetOp op);  // nullptr: every tween
  void Clear();

  // Live tweens that advance on their own (sequences count once), for tests and benchmarks.
  std::size_t activeCount() const;

 private:
  // The target and owner are copies of the tween's, so a search by target reads this list alone.
  struct Ticket {
    std::uint32_t slot, serial;
    const void* target = nullptr;
    const GameObject* owner = nullptr;
  };
  static constexpr double kEpsilon = 1e-5;

  // Inline: every tween's step looks itself up a few times.
  TweenData* Find(std::uint32_t slot, std::uint32_t serial) {
    if (serial == 0 || slot >= slots_.size() || slots_[slot].serial != serial) return nullptr;
    return &slots_[slot];
  }
  TweenData* FindRoot(const TweenHandle& h, const char* what);
  void Step(std::uint32_t slot, double dt);
  void StepSequence(std::uint32_t slot, double dt);
  // Plays the children over one stretch of a loop; false when the sequence ended in a callback.
  bool PlayRange(std::uint32_t slot, double from, double to, bool backwards);
  void RewindChildren(TweenData& seq);
  // Calls a callback of a live tween and puts it back unless the call ended the tween.
  bool Fire(std::uint32_t slot, std::function<void()> TweenData::*callback);
  void Finish(std::uint32_t slot);
  void Release(std::uint32_t slot);
  bool Apply(std::uint32_t slot, TargetOp op);
  void MakeSlots();

  std::deque<TweenData> slots_;  // a deque: references stay valid while callbacks create tweens
  std::vector<std::uint32_t> free_;
  std::vector<Ticket> active_;  // creation order; ended tweens are dropped once an eighth of the list has ended
  std::size_t stale_ = 0;       // tickets whose tween ended or joined a sequence since the list was compacted
  // Listed tickets naming a pointer (as target or owner) per bucket of the pointer: a search for one that no
  // ticket names, as most searches are, ends at once. Only ever skips searches that would find nothing.
  static constexpr std::size_t kBuckets = 1024;
  std::array<std::uint32_t, kBuckets> named_{};
  static std::size_t BucketOf(const void* p);
  void Tally(const Ticket& t, int by);
  int busy_ = 0;              // steps and callbacks under way: the pool must stay put
  std::uint32_t serial_ = 0;  // the last tween's; a slot's handle matches only the tween it was made for
};
