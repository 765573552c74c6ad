#pragma once
// Owns every running routine; resumes them in the frame phases and stops them with their component.
#include <cstdint>
#include <vector>

#include "host/routines/Routine.h"
#include "host/routines/RoutineFramePool.h"

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  Coroutine Start(Component* owner, RoutineHandle h);
  // Starts a nested routine for the parent's slot; false when the child ended in its first step.
  bool StartNested(std::uint32_t parentSlot, RoutineHandle child);
  void Stop(Coroutine c);
  void StopAll(Component* owner);

  // Resumes routines whose frame wait began in an earlier frame, or whose scaled or real time is up.
  void ResumeFrame(std::int64_t frame, double scaledNow, double realNow);
  // Resumes routines that began waiting for a physics step before this pass.
  void ResumeFixed(std::uint64_t pass);
  std::size_t running() const { return slots_.size() - free_.size(); }
  // The routine in the slot suspends until the wait is over (wakeAt: for timed waits).
  void BeginWait(std::uint32_t slot, WaitKind kind, double wakeAt);
  RoutineFramePool& frames() { return frames_; }

 private:
  friend struct RoutinePromise;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  struct Entry {
    RoutineHandle handle;
    Component* owner = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t ticket = kNone;  // where order_ holds it
    std::uint32_t prevOwned = kNone, nextOwned = kNone;
    std::uint32_t parent = kNone, child = kNone;
    bool alive = false, running = false, stopRequested = false;
  };

  std::uint32_t Allocate(Component* owner, RoutineHandle h);
  // Runs one step; afterwards ends the routine if it finished or was stopped while it ran.
  void Step(std::uint32_t slot);
  void Finish(std::uint32_t slot, bool resumeParent);
  void StopSlot(std::uint32_t slot);
  void Compact();

  RoutineFramePool frames_;
  std::vector<Entry> slots_;
  std::vector<std::uint32_t> free_;
  // A routine's place in the start order and what it waits for, so that a phase reads through this list alone
  // and looks at the slots of the routines that are due only.
  struct Ticket {
    std::uint32_t slot, generation;
    WaitKind wait = WaitKind::None;
    // When the wait began: a frame wait ends in a later frame, a step wait after a later physics step.
    std::int64_t frame = 0;
    std::uint64_t pass = 0;
    double wakeAt = 0;
  };
  Ticket& TicketOf(std::uint32_t slot) { return order_[slots_[slot].ticket]; }
  // The ticket's routine is still the slot's, and not inside a step.
  bool Resumable(const Ticket& t) const;
  std::vector<Ticket> order_;  // start order; ended routines are dropped at the end of a phase
  std::size_t deadInOrder_ = 0;
  // Routines waiting for a physics step: few (none in a battle), so the step's pass need not look otherwise.
  std::size_t fixedWaiters_ = 0;
};
