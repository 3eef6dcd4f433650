#pragma once
// Routines: C++20 coroutines owned by a behaviour. A routine waits with one of
//   co_await seconds(t)      t seconds of scaled time (stands still while the time scale is 0)
//   co_await realSeconds(t)  t seconds of real time
//   co_await nextFrame()     until the next frame's routine phase
//   co_await endOfFrame()    until the end of this frame
//   co_await fixedStep()     until after the next physics step
//   co_await until(pred)     until pred() holds (tested once a frame; not at all if it holds already)
//   co_await other()         until the routine `other` (started at once, same owner) finishes
// Every wait says which clock it uses; the engine's scheduler (RoutineScheduler.h) resumes them.
//
// A g++ 12 fault to steer around: a lambda inside a co_await expression that captures one of the
// routine's by-value parameters by copy releases that parameter once too often (a shared_ptr
// parameter is freed while still in use). Capture a pointer or reference to the parameter instead.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace iw {

class Engine;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() { return std::exchange(handle_, {}); }

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return {release()}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Names one started routine; tests absent once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(RoutineScheduler* scheduler, std::uint32_t slot, std::uint32_t generation)
      : scheduler_(scheduler), slot_(slot), generation_(generation) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  RoutineScheduler* scheduler() const { return scheduler_; }

 private:
  RoutineScheduler* scheduler_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

namespace detail {
enum class WaitKind : std::uint8_t { NextFrame, EndOfFrame, FixedStep, Scaled, Real, Until };

// The suspends are defined inline in RoutineScheduler.h, so each wait compiles to its own queue push.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter seconds(double t) { return {detail::WaitKind::Scaled, t}; }
inline detail::WaitAwaiter realSeconds(double t) { return {detail::WaitKind::Real, t}; }
inline detail::WaitAwaiter nextFrame() { return {detail::WaitKind::NextFrame}; }
inline detail::WaitAwaiter endOfFrame() { return {detail::WaitKind::EndOfFrame}; }
inline detail::WaitAwaiter fixedStep() { return {detail::WaitKind::FixedStep}; }
inline detail::UntilAwaiter until(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace iw
