#include "host/routines/Routine.h"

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

RoutinePromise::Suspend RoutinePromise::await_transform(NextFrame) {
  Engine::Current().routines.BeginWait(slot, WaitKind::Frame, 0);
  return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(const WaitForSeconds& w) {
  Engine& engine = Engine::Current();
  engine.routines.BeginWait(slot, WaitKind::Seconds, engine.time.scaledTime + w.seconds);
  return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(const WaitForSecondsRealtime& w) {
  Engine& engine = Engine::Current();
  engine.routines.BeginWait(slot, WaitKind::Realtime, engine.time.realtime + w.seconds);
  return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForFixedUpdate) {
  Engine::Current().routines.BeginWait(slot, WaitKind::FixedStep, 0);
  return {};
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every frame goes to the heap, so that a stale frame is caught.
void* RoutinePromise::operator new(std::size_t size) { return ::operator new(size); }
void RoutinePromise::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
// Frames come from the current engine's pool; a frame freed with no engine about goes back to the heap.
void* RoutinePromise::operator new(std::size_t size) {
  return Engine::HasCurrent() ? Engine::Current().routines.frames().Take(size) : RoutineFramePool::Fresh(size);
}

void RoutinePromise::operator delete(void* p, std::size_t size) noexcept {
  if (Engine::HasCurrent())
    Engine::Current().routines.frames().Give(p, size);
  else
    ::operator delete(p);
}
#endif
