#pragma once
// Owns every running routine and the queues they wait in, and the scheduled calls. The engine's frame
// calls the resume phases at fixed points (Engine.h). A routine is resumed only while its record
// still carries the generation the queue entry was made with, so stopping is immediate for waiters
// and a stopped coroutine frame is destroyed as soon as no routine is running on the stack.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TimerWheel.h"

namespace iw {

class Behaviour;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle start(Behaviour& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(Behaviour& owner);
  bool running(std::uint32_t slot, std::uint32_t generation) const;
  std::size_t runningCount() const { return running_; }

  // Resume phases, in the frame's order.
  void resumeAfterFixedStep();
  void resumeFramePhase();  // next-frame, scaled-time, real-time and until waits, then scheduled calls
  void resumeEndOfFrame();

  // Scheduled calls on the scaled clock; a call with an owner is dropped once the owner is gone.
  std::uint64_t schedule(Behaviour* owner, double delay, std::function<void()> call, double repeat);
  void cancelScheduled(std::uint64_t id);
  void cancelScheduled(const Behaviour& owner);

  // Used by the awaiters.
  void suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()>* predicate) {
    std::uint32_t slot = h.promise().slot;
    if (!inUse(slot)) return;  // stopped while it ran: it is destroyed once the stack unwinds
    Waiter waiter{slot, generations_[slot]};
    using detail::WaitKind;
    switch (kind) {
      case WaitKind::NextFrame:
        nextFrame_.push_back(waiter);
        break;
      case WaitKind::EndOfFrame:
        endOfFrame_.push_back(waiter);
        break;
      case WaitKind::FixedStep:
        fixedStep_.push_back(waiter);
        break;
      case WaitKind::Scaled:
        scaled_.add(time_.time + seconds, waiter);
        break;
      case WaitKind::Real:
        real_.add(time_.unscaledTime + seconds, waiter);
        break;
      case WaitKind::Until:
        until_.push_back({waiter, predicate});
        break;
    }
  }
  std::coroutine_handle<> startChild(Routine::Handle child, Routine::Handle parent);
  std::coroutine_handle<> finished(Routine::Handle h);

 private:
  // Per slot, split by how often it is touched: every resume reads the generation and the handle
  // (small dense arrays that stay in cache); start, stop and finish also read the links.
  // A slot's generation is odd while a routine runs in it and even while it is free, so a waiter's
  // (slot, generation) pair both names the routine and says whether it still runs.
  struct Links {
    Behaviour* owner = nullptr;
    std::uint32_t ownerIndex = 0;  // position in the owner's list of routines
    std::uint32_t parent = 0;      // slot of the routine awaiting this one
    std::uint32_t child = 0;       // slot of the routine this one awaits
  };
  struct Waiter {
    std::uint32_t slot;
    std::uint32_t generation;
  };
  struct UntilWaiter {
    Waiter waiter;
    std::function<bool()>* predicate;  // lives in the waiting coroutine's frame
  };
  // Scheduled calls live in reused slots, so scheduling allocates nothing once the slots have
  // grown; an id is the slot and its generation, and a freed slot's generation moves on.
  struct ScheduledCall {
    Handle<Behaviour> owner;
    bool owned = false;
    bool live = false;
    std::uint32_t generation = 1;
    double repeat = 0.0;
    std::function<void()> call;
  };

  std::uint32_t allocate(Behaviour& owner, Routine::Handle handle);
  bool inUse(std::uint32_t slot) const { return generations_[slot] & 1u; }
  void resume(std::uint32_t slot);
  void resumeIfCurrent(Waiter waiter);
  void resumeAll(std::vector<Waiter>& queue);
  void resumeDue(TimerWheel<Waiter>& wheel, double now);
  void retire(std::uint32_t slot);  // takes the record out of service; its frame is destroyed when safe
  void reap();
  void detachFromOwner(std::uint32_t slot);
  ScheduledCall* findScheduled(std::uint64_t id);
  void releaseScheduled(ScheduledCall& entry);

  const FrameTime& time_;
  std::vector<std::uint32_t> generations_ = std::vector<std::uint32_t>(1);
  std::vector<Routine::Handle> handles_ = std::vector<Routine::Handle>(1);
  std::vector<Links> links_ = std::vector<Links>(1);
  std::size_t running_ = 0;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> reap_;
  int resumeDepth_ = 0;

  std::vector<Waiter> nextFrame_, endOfFrame_, fixedStep_, batch_;
  std::vector<UntilWaiter> until_, untilBatch_;
  TimerWheel<Waiter> scaled_, real_;
  std::vector<TimerWheel<Waiter>::Entry> due_;

  TimerWheel<std::uint64_t> scheduledWheel_;
  std::vector<TimerWheel<std::uint64_t>::Entry> scheduledDue_;
  std::vector<ScheduledCall> scheduled_;
  std::vector<std::uint32_t> scheduledFree_;
};

namespace detail {
inline void WaitAwaiter::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->suspend(h, kind, seconds, nullptr);
}
inline void UntilAwaiter::await_suspend(Routine::Handle h) {
  h.promise().scheduler->suspend(h, WaitKind::Until, 0.0, &predicate);
}
}  // namespace detail

}  // namespace iw
