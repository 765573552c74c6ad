#include "host/tweens/TweenEngine.h"

#include <algorithm>
#include <string>

#include "host/log/Log.h"

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
// Slots made up front, so that a battle's busiest moments take free ones instead of growing the pool.
constexpr std::uint32_t kInitialSlots = 128;
}  // namespace

TweenEngine::TweenEngine() { MakeSlots(); }

void TweenEngine::MakeSlots() {
  free_.reserve(kInitialSlots);
  active_.reserve(kInitialSlots);
  for (std::uint32_t s = 0; s < kInitialSlots; ++s) slots_.emplace_back();
  // Taken from the back: slot 0 first, as a pool grown on demand hands them out.
  for (std::uint32_t s = kInitialSlots; s-- > 0;) free_.push_back(s);
}

Tween TweenEngine::Create(TweenKind kind, float duration, TweenChannel channel) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  TweenData& d = slots_[slot];
  if (++serial_ == 0) ++serial_;  // 0 is no tween's
  d.serial = serial_;
  d.kind = kind;
  if (duration < 0) Log::Line("tween: negative duration, played as 0");
  d.duration = std::max(duration, 0.0f);
  d.channel = std::move(channel);
  if (kind == TweenKind::Sequence || kind == TweenKind::Callback) d.ease = Ease::Linear;
  // Made while tweens advance, it is past the end of this step's list and first advances in the next frame.
  active_.push_back({slot, d.serial});
  return Tween(slot, d.serial);
}

std::size_t TweenEngine::BucketOf(const void* p) {
  // Fibonacci hashing of the address (objects are at least 16 bytes apart), top bits as the bucket.
  return static_cast<std::size_t>(((reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull) >> 54);
}

void TweenEngine::Tally(const Ticket& t, int by) {
  if (t.target) named_[BucketOf(t.target)] += by;
  if (t.owner && t.owner != t.target) named_[BucketOf(t.owner)] += by;
}

TweenData* TweenEngine::Find(const TweenHandle& h) { return Find(h.slot_, h.serial_); }

void TweenEngine::SetTarget(const TweenHandle& h, const void* target, GameObject* owner) {
  TweenData* d = Find(h);
  if (!d) return;
  d->target = target;
  d->owner = owner;
  // Targets are set right after the tween is made: its ticket is nearly always the last.
  for (std::size_t i = active_.size(); i-- > 0;) {
    Ticket& t = active_[i];
    if (t.slot != h.slot_ || t.serial != h.serial_) continue;
    Tally(t, -1);
    t.target = target;
    t.owner = owner;
    Tally(t, +1);
    break;
  }
}

TweenData* TweenEngine::FindRoot(const TweenHandle& h, const char* what) {
  TweenData* d = Find(h);
  if (d && d->parent != TweenData::kNone) {
    Log::Line(std::string("tween: ") + what + " of a tween inside a sequence is ignored; use the sequence");
    return nullptr;
  }
  return d;
}

bool TweenEngine::IsPlaying(const TweenHandle& h) {
  const TweenData* d = Find(h);
  if (d && d->parent != TweenData::kNone) d = Find(d->parent, d->parentSerial);
  return d && d->playing;
}

void TweenEngine::Kill(const TweenHandle& h, bool complete) {
  TweenData* d = FindRoot(h, "Kill");
  if (!d) return;
  if (complete && !d->endless()) Step(h.slot_, kForever);
  if (Find(h)) Release(h.slot_);
}

void TweenEngine::Complete(const TweenHandle& h) {
  TweenData* d = FindRoot(h, "Complete");
  if (d && !d->endless()) Step(h.slot_, kForever);
}

void TweenEngine::Rewind(const TweenHandle& h, bool thenPlay) {
  TweenData* d = FindRoot(h, "Rewind");
  if (!d) return;
  if (d->kind == TweenKind::Sequence) {
    RewindChildren(*d);
    d->leg = 0;
    d->legPos = 0;
  } else if (d->startupDone) {
    d->RenderStart();
  }
  d->elapsed = 0;
  d->delayElapsed = 0;
  d->playing = thenPlay;
}

void TweenEngine::SetPlaying(const TweenHandle& h, bool playing) {
  if (TweenData* d = FindRoot(h, playing ? "Play" : "Pause")) d->playing = playing;
}

void TweenEngine::Advance(float dt, float unscaledDt) {
  ++busy_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Ticket t = active_[i];
    const TweenData* d = Find(t.slot, t.serial);
    if (!d || d->parent != TweenData::kNone || !d->playing) continue;
    // Zero time (a scaled tween at time scale 0) leaves everything standing, zero-length tweens included.
    const double delta = d->realTime ? unscaledDt : dt;
    if (delta > 0) Step(t.slot, delta);
  }
  // Every reader of the list checks its tickets, so ended ones may stay listed a while.
  if (stale_ * 8 >= active_.size() + 16) {
    std::erase_if(active_, [this](const Ticket& t) {
      const TweenData* d = Find(t.slot, t.serial);
      const bool drop = !d || d->parent != TweenData::kNone;
      if (drop) Tally(t, -1);
      return drop;
    });
    stale_ = 0;
  }
  --busy_;
}

void TweenEngine::Step(std::uint32_t slot, double dt) {
  TweenData& d = slots_[slot];
  double run = dt;
  if (d.delayElapsed < d.delay) {
    d.delayElapsed += dt;
    if (d.delayElapsed < d.delay - kEpsilon) return;
    run = std::max(d.delayElapsed - d.delay, 0.0);
    d.delayElapsed = d.delay;
  }
  if (d.kind == TweenKind::Sequence) {
    StepSequence(slot, run);
    return;
  }
  const double full = d.FullDuration();
  d.elapsed += run;
  const bool finished = d.elapsed >= full - kEpsilon;
  if (finished) d.elapsed = full;
  d.RenderAt(d.elapsed);
  if (d.onUpdate && !Fire(slot, &TweenData::onUpdate)) return;
  if (finished) Finish(slot);
}

bool TweenEngine::Fire(std::uint32_t slot, std::function<void()> TweenData::*callback) {
  TweenData& d = slots_[slot];
  const std::uint32_t serial = d.serial;
  // Moved out first: the call may kill this tween, which clears its callbacks.
  std::function<void()> fn = std::move(d.*callback);
  d.*callback = nullptr;
  ++busy_;
  fn();
  --busy_;
  TweenData* after = Find(slot, serial);
  if (!after) return false;
  if (!(after->*callback)) after->*callback = std::move(fn);
  return true;
}

void TweenEngine::Finish(std::uint32_t slot) {
  std::function<void()> fn = std::move(slots_[slot].onComplete);
  // The tween is gone before its callback runs, so the callback may reuse the target freely.
  Release(slot);
  if (!fn) return;
  ++busy_;
  fn();
  --busy_;
}

void TweenEngine::Release(std::uint32_t slot) {
  TweenData& d = slots_[slot];
  if (!d.live()) return;
  for (const SequenceChild& c : d.children)
    if (Find(c.slot, c.serial)) Release(c.slot);
  d.Reset();
  free_.push_back(slot);
  stale_++;
}

void TweenEngine::OnObjectDestroyed(GameObject* obj) {
  for (std::uint32_t s = 0; s < slots_.size(); ++s) {
    const TweenData& d = slots_[s];
    if (!d.live() || d.owner != obj) continue;
    std::uint32_t root = s;
    while (slots_[root].parent != TweenData::kNone) root = slots_[root].parent;
    Release(root);
  }
}

int TweenEngine::ForTarget(const void* target, TargetOp op) {
  int count = 0;
  if (target && named_[BucketOf(target)] == 0) return 0;
  // Tweens that callbacks create meanwhile are left alone: the size is taken first.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Ticket t = active_[i];
    if (target && t.target != target && t.owner != target) continue;
    const TweenData* d = Find(t.slot, t.serial);
    if (!d || d->parent != TweenData::kNone) continue;
    ++count;
    const Tween h(t.slot, t.serial);
    switch (op) {
      case TargetOp::Kill: Kill(h, false); break;
      case TargetOp::KillCompleting: Kill(h, true); break;
      case TargetOp::Complete: Complete(h); break;
      case TargetOp::Rewind: Rewind(h, false); break;
      case TargetOp::Count: break;
    }
  }
  return count;
}

void TweenEngine::Clear() {
  ForTarget(nullptr, TargetOp::Kill);
  // Inside a step or a callback the pool is still in use; the memory then goes at the next Clear.
  if (busy_ > 0) return;
  slots_.clear();
  slots_.shrink_to_fit();
  free_ = {};
  active_ = {};
  stale_ = 0;
  named_ = {};
  MakeSlots();
}

std::size_t TweenEngine::activeCount() const {
  std::size_t n = 0;
  for (const Ticket& t : active_) {
    const TweenData& d = slots_[t.slot];
    if (d.serial == t.serial && d.parent == TweenData::kNone) ++n;
  }
  return n;
}
