/*
 * Hands routine suspensions to the scheduler, which chooses what runs next.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace iw {

// Returning the awaiting parent's handle resumes it directly; a no-op handle returns to the
// resumer.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  return h.promise().scheduler->finished(h);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
  return parent.promise().scheduler->startChild(child, parent);
}

bool RoutineHandle::running() const { return scheduler_ && scheduler_->running(slot_, generation_); }

}  // namespace iw
