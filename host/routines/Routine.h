#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that co_awaits
// NextFrame{}, WaitForSeconds{s}, WaitForSecondsRealtime{s}, WaitForFixedUpdate{} or another Routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

// One frame.
struct NextFrame {};
// Seconds of scaled time: stands still while the time scale is 0. A value that costs nothing to reuse.
struct WaitForSeconds {
  float seconds = 0;
};
// Seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
  float seconds = 0;
};
// Until after the next physics step.
struct WaitForFixedUpdate {};

enum class WaitKind : std::uint8_t { None, Frame, Seconds, Realtime, FixedStep, Nested };

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

class Routine {
 public:
  using promise_type = RoutinePromise;
  explicit Routine(RoutineHandle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to the scheduler, which owns it from then on.
  RoutineHandle Release() {
    RoutineHandle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it nested: its first step at once, the caller resumes when it ends.
  struct NestedAwaiter {
    RoutineHandle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineHandle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  RoutineHandle handle_;
};

// A handle to a started routine; empty when nothing was started or the routine has ended.
struct Coroutine {
  std::uint32_t slot = 0xFFFFFFFFu;
  std::uint32_t generation = 0;
  explicit operator bool() const { return slot != 0xFFFFFFFFu; }
};

struct RoutinePromise {
  // The scheduler's slot, where the routine's wait is kept (next to its place in the start order).
  std::uint32_t slot = 0xFFFFFFFFu;

  Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { std::terminate(); }

  struct Suspend {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle) const noexcept {}
    void await_resume() const noexcept {}
  };
  Suspend await_transform(NextFrame);
  Suspend await_transform(const WaitForSeconds& w);
  Suspend await_transform(const WaitForSecondsRealtime& w);
  Suspend await_transform(WaitForFixedUpdate);
  Routine::NestedAwaiter await_transform(Routine&& nested) { return std::move(nested).operator co_await(); }

  // Coroutine frames come from a free list, so starting routines in a battle does not reach the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
};
