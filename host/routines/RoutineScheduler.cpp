#include "host/routines/RoutineScheduler.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/scene/Component.h"

namespace {
// Room for a battle's busiest moments (a few hundred routines at once), so that they never grow the lists.
constexpr std::size_t kReservedSlots = 512;
}  // namespace

RoutineScheduler::RoutineScheduler() {
  slots_.reserve(kReservedSlots);
  free_.reserve(kReservedSlots);
  // Ended routines stay listed until an eighth of the list has ended: each frame looks through the list.
  order_.reserve(2 * kReservedSlots);
}

// A parent's awaiter holds a bare handle to its child, so destroying both slots' frames frees each
// frame once.
RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : slots_)
    if (e.alive && e.handle) e.handle.destroy();
}

std::uint32_t RoutineScheduler::Allocate(Component* owner, RoutineHandle h) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Entry& e = slots_[slot];
  e.handle = h;
  e.owner = owner;
  e.alive = true;
  e.running = e.stopRequested = false;
  e.parent = e.child = kNone;
  e.prevOwned = kNone;
  e.nextOwned = owner->routines_;
  if (e.nextOwned != kNone) slots_[e.nextOwned].prevOwned = slot;
  owner->routines_ = slot;
  h.promise().slot = slot;
  e.ticket = static_cast<std::uint32_t>(order_.size());
  order_.push_back({slot, e.generation});
  return slot;
}

Coroutine RoutineScheduler::Start(Component* owner, RoutineHandle h) {
  const std::uint32_t slot = Allocate(owner, h);
  const std::uint32_t generation = slots_[slot].generation;
  Step(slot);
  // The routine may have ended in its first step and its slot may already serve another, so alive
  // alone proves nothing; the generation must match too.
  if (!slots_[slot].alive || slots_[slot].generation != generation) return {};
  return Coroutine{slot, generation};
}

bool RoutineScheduler::StartNested(std::uint32_t parentSlot, RoutineHandle child) {
  Component* owner = slots_[parentSlot].owner;
  const std::uint32_t slot = Allocate(owner, child);
  const std::uint32_t generation = slots_[slot].generation;
  slots_[slot].parent = parentSlot;
  slots_[parentSlot].child = slot;
  Step(slot);
  const bool stillRunning = slots_[slot].alive && slots_[slot].generation == generation;
  if (stillRunning) TicketOf(parentSlot).wait = WaitKind::Nested;
  return stillRunning;
}

void RoutineScheduler::Step(std::uint32_t slot) {
  const std::uint32_t generation = slots_[slot].generation;
  slots_[slot].running = true;
  slots_[slot].handle.resume();
  // The vector may have grown during the step: index again.
  Entry& e = slots_[slot];
  if (!e.alive || e.generation != generation) return;
  e.running = false;
  if (e.stopRequested) {
    // A stop asked for during the step is carried out here, now that the frame is suspended and
    // can be destroyed.
    StopSlot(slot);
  } else if (e.handle.done()) {
    // The promise suspends at its end, so the finished frame still exists and Finish has to
    // destroy it.
    Finish(slot, true);
  }
}

void RoutineScheduler::Finish(std::uint32_t slot, bool resumeParent) {
  Entry& e = slots_[slot];
  const std::uint32_t parent = e.parent;
  if (e.child != kNone) {
    const std::uint32_t child = e.child;
    e.child = kNone;
    slots_[child].parent = kNone;
    StopSlot(child);
  }
  Entry& me = slots_[slot];
  Ticket& ticket = order_[me.ticket];
  if (ticket.wait == WaitKind::FixedStep) fixedWaiters_--;
  ticket.wait = WaitKind::None;
  me.handle.destroy();
  me.handle = {};
  me.alive = false;
  me.generation++;
  if (me.prevOwned != kNone)
    slots_[me.prevOwned].nextOwned = me.nextOwned;
  else if (me.owner)
    me.owner->routines_ = me.nextOwned;
  if (me.nextOwned != kNone) slots_[me.nextOwned].prevOwned = me.prevOwned;
  me.owner = nullptr;
  me.parent = kNone;
  free_.push_back(slot);
  deadInOrder_++;
  // A parent waits on its nested routine however it ended, so no wait is left hanging.
  if (parent != kNone && slots_[parent].alive) {
    slots_[parent].child = kNone;
    if (resumeParent && !slots_[parent].stopRequested) {
      TicketOf(parent).wait = WaitKind::None;
      if (!slots_[parent].running) Step(parent);
    }
  }
}

void RoutineScheduler::StopSlot(std::uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.alive) return;
  if (e.running) {
    e.stopRequested = true;  // ended once it suspends; its frame cannot be freed under its feet
    return;
  }
  Finish(slot, true);
}

void RoutineScheduler::Stop(Coroutine c) {
  if (!c || c.slot >= slots_.size()) return;
  Entry& e = slots_[c.slot];
  // A handle kept after its routine ended fails this test, even when the slot has been reused, so
  // a late Stop does nothing.
  if (!e.alive || e.generation != c.generation) return;
  StopSlot(c.slot);
}

void RoutineScheduler::StopAll(Component* owner) {
  // Mark first, so that parents of stopped children do not resume in between.
  for (std::uint32_t s = owner->routines_; s != kNone; s = slots_[s].nextOwned) slots_[s].stopRequested = true;
  // Finish unlinks its routine and may stop a child from the same list, so each round starts again
  // at the head. Running routines are skipped; their mark ends them in Step.
  while (true) {
    std::uint32_t s = owner->routines_;
    while (s != kNone && slots_[s].running) s = slots_[s].nextOwned;
    if (s == kNone) break;
    Finish(s, false);
  }
}

void RoutineScheduler::BeginWait(std::uint32_t slot, WaitKind kind, double wakeAt) {
  const Engine& engine = Engine::Current();
  Ticket& t = TicketOf(slot);
  t.wait = kind;
  t.frame = engine.time.frameCount;
  t.pass = engine.pass();
  t.wakeAt = wakeAt;
  if (kind == WaitKind::FixedStep) fixedWaiters_++;
}

bool RoutineScheduler::Resumable(const Ticket& t) const {
  const Entry& e = slots_[t.slot];
  return e.alive && e.generation == t.generation && !e.running;
}

void RoutineScheduler::ResumeFrame(std::int64_t frame, double scaled, double real) {
  constexpr double kEpsilon = 1e-6;
  // By index: a step may start routines, which grows the list (they wait for the next frame).
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Ticket& t = order_[i];
    if (t.frame >= frame) continue;
    bool due = false;
    switch (t.wait) {
      case WaitKind::Frame: due = true; break;
      case WaitKind::Seconds: due = scaled + kEpsilon >= t.wakeAt; break;
      case WaitKind::Realtime: due = real + kEpsilon >= t.wakeAt; break;
      default: break;
    }
    if (due && Resumable(t)) Step(t.slot);
  }
  Compact();
}

void RoutineScheduler::ResumeFixed(std::uint64_t pass) {
  if (fixedWaiters_ == 0) return;
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Ticket& t = order_[i];
    if (t.wait != WaitKind::FixedStep || t.pass >= pass || !Resumable(t)) continue;
    // Leaves the wait before it runs on, so that ending in this step does not count it out twice.
    fixedWaiters_--;
    t.wait = WaitKind::None;
    Step(t.slot);
  }
}

void RoutineScheduler::Compact() {
  if (deadInOrder_ * 8 < order_.size() + 16) return;
  std::erase_if(order_,
                [&](const Ticket& t) { return !slots_[t.slot].alive || slots_[t.slot].generation != t.generation; });
  for (std::size_t i = 0; i < order_.size(); ++i) slots_[order_[i].slot].ticket = static_cast<std::uint32_t>(i);
  deadInOrder_ = 0;
}
