/*
 * Each co_await writes into the routine's promise what it waits for, when the wait began and, for
 * timed waits, when it ends; the scheduler reads these fields to pick whom to resume. Awaiting
 * another routine hands that routine's frame to the scheduler instead. Outside address sanitizer
 * builds, small frames are recycled through free lists without a lock, so routines must be made
 * and destroyed on one thread.
 */
#include "host/routines/Routine.h"

#include <array>
#include <cstdlib>
#include <new>

#include "host/core/Engine.h"

Routine::~Routine() {
  // A routine made but never started still owns its frame.
  if (handle_) handle_.destroy();
}

// False means the child ended in its first step, so the parent goes on at once without suspending.
bool Routine::NestedAwaiter::await_suspend(RoutineHandle parent) {
  return Engine::Current().routines.StartNested(parent.promise().slot, child);
}

namespace {
void Begin(RoutinePromise& p, WaitKind kind) {
  const Engine& engine = Engine::Current();
  p.wait = kind;
  p.waitFrame = engine.time.frameCount;
  p.waitPass = engine.pass();
}
}  // namespace

RoutinePromise::Suspend RoutinePromise::await_transform(NextFrame) {
  Begin(*this, WaitKind::Frame);
  return {};
}

// A wait of 0.5 begun at scaled time 10 sets wakeAt to 10.5; a wait of 0 still lasts until a later
// frame, since ResumeFrame checks waitFrame first.
RoutinePromise::Suspend RoutinePromise::await_transform(const WaitForSeconds& w) {
  Begin(*this, WaitKind::Seconds);
  wakeAt = Engine::Current().time.scaledTime + w.seconds;
  return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(const WaitForSecondsRealtime& w) {
  Begin(*this, WaitKind::Realtime);
  wakeAt = Engine::Current().time.realtime + w.seconds;
  return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForFixedUpdate) {
  Begin(*this, WaitKind::FixedStep);
  return {};
}

#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Size classes of 64 bytes; frames larger than the last class go to the heap.
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 64;
struct FreeNode {
  FreeNode* next;
};
std::array<FreeNode*, kClasses>& FreeLists() {
  static std::array<FreeNode*, kClasses> lists{};
  return lists;
}
}  // namespace
#endif

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every frame goes to the heap, so that a stale frame is caught.
void* RoutinePromise::operator new(std::size_t size) { return ::operator new(size); }
void RoutinePromise::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
void* RoutinePromise::operator new(std::size_t size) {
  // Rounds up to whole classes: 200 bytes give class 4, a block of 256. The largest pooled frame
  // is 63 * 64 = 4032 bytes.
  const std::size_t c = (size + kClass - 1) / kClass;
  if (c >= kClasses) return ::operator new(size);
  FreeNode*& head = FreeLists()[c];
  if (head) {
    FreeNode* n = head;
    head = n->next;
    return n;
  }
  // Takes the full class size, not the requested one, so that the block can later serve any frame
  // of its class.
  return ::operator new(c* kClass);
}

void RoutinePromise::operator delete(void* p, std::size_t size) noexcept {
  const std::size_t c = (size + kClass - 1) / kClass;
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  FreeNode* n = static_cast<FreeNode*>(p);
  n->next = FreeLists()[c];
  FreeLists()[c] = n;
}
#endif
