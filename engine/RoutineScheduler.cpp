/*
 * Runs coroutines for behaviours. A routine lives in a numbered record slot; suspend puts a slot
 * and generation pair into the queue or timer wheel for its kind of wait, and the resume methods
 * run it if the pair is still current. Stopping or finishing retires the slot at once, but its
 * frame is kept until no resume is under way. Plain delayed calls share the scaled clock and run
 * last in the frame phase.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/Behaviour.h"

namespace iw {

RoutineScheduler::~RoutineScheduler() {
  resumeDepth_ = 1;  // nothing may resume while frames are torn down
  for (std::uint32_t slot = 1; slot < records_.size(); ++slot) {
    if (records_[slot].handle) records_[slot].handle.destroy();
  }
}

std::uint32_t RoutineScheduler::allocate(Behaviour& owner, Routine::Handle handle) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& record = records_[slot];
  record.handle = handle;
  record.owner = &owner;
  record.parent = 0;
  record.child = 0;
  record.inUse = true;
  handle.promise().scheduler = this;
  handle.promise().slot = slot;
  owner.routines_.push_back(slot);
  return slot;
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  std::uint32_t slot = allocate(owner, handle);
  // Taken before the first resume: a routine that finishes right there bumps the generation, and
  // the caller must get a handle that then reads as not running.
  RoutineHandle result(this, slot, records_[slot].generation);
  resume(slot);
  return result;
}

bool RoutineScheduler::running(std::uint32_t slot, std::uint32_t generation) const {
  return slot < records_.size() && records_[slot].inUse && records_[slot].generation == generation;
}

void RoutineScheduler::resume(std::uint32_t slot) {
  ++resumeDepth_;
  records_[slot].handle.resume();
  // Resumes can nest; only the outermost one destroys frames, as a retired frame may still be
  // executing further up the stack.
  if (--resumeDepth_ == 0) reap();
}

void RoutineScheduler::resumeIfCurrent(Waiter waiter) {
  if (running(waiter.slot, waiter.generation)) resume(waiter.slot);
}

void RoutineScheduler::detachFromOwner(Record& record, std::uint32_t slot) {
  auto& owned = record.owner->routines_;
  auto found = std::find(owned.begin(), owned.end(), slot);
  if (found != owned.end()) {
    *found = owned.back();
    owned.pop_back();
  }
}

// Makes queued waiters and handles for this use of the slot stale without searching for them: a
// waiter {3, 7} fails the running test once slot 3 moves to generation 8. The frame may be the one
// now executing, so it goes to reap_ and is destroyed from here only at depth 0.
void RoutineScheduler::retire(std::uint32_t slot) {
  Record& record = records_[slot];
  record.inUse = false;
  ++record.generation;
  detachFromOwner(record, slot);
  reap_.push_back(slot);
  if (resumeDepth_ == 0) reap();
}

void RoutineScheduler::reap() {
  while (!reap_.empty()) {
    std::uint32_t slot = reap_.back();
    reap_.pop_back();
    // The record's handle is cleared first, as the slot is free for reuse before its old frame is
    // destroyed.
    Routine::Handle handle = std::exchange(records_[slot].handle, {});
    free_.push_back(slot);
    if (handle) {
      ++resumeDepth_;  // a destructor in the frame may stop routines; defer their frames to this loop
      handle.destroy();
      --resumeDepth_;
    }
  }
}

void RoutineScheduler::stop(RoutineHandle handle) {
  std::uint32_t slot = handle.slot();
  if (handle.scheduler() != this || !running(slot, handle.generation())) return;
  Record& record = records_[slot];
  if (record.child != 0) {
    // The awaited routine goes on by itself; it no longer hands control back to this one.
    Record& child = records_[record.child];
    child.parent = 0;
    child.handle.promise().continuation = {};
  }
  if (record.parent != 0) {
    // A routine awaiting this one is not left waiting forever: it goes on next frame.
    Record& parent = records_[record.parent];
    parent.child = 0;
    nextFrame_.push_back({record.parent, parent.generation});
  }
  retire(slot);
}

void RoutineScheduler::stopAll(Behaviour& owner) {
  // A copy, because each stop removes an entry from routines_ and moves the last one into the gap.
  std::vector<std::uint32_t> owned = owner.routines_;
  for (std::uint32_t slot : owned) stop(RoutineHandle(this, slot, records_[slot].generation));
}

void RoutineScheduler::suspend(Routine::Handle h, detail::WaitKind kind, double seconds,
                               std::function<bool()>* predicate) {
  std::uint32_t slot = h.promise().slot;
  Record& record = records_[slot];
  if (!record.inUse) return;  // stopped while it ran: it is destroyed once the stack unwinds
  Waiter waiter{slot, record.generation};
  using detail::WaitKind;
  switch (kind) {
    case WaitKind::NextFrame: nextFrame_.push_back(waiter); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(waiter); break;
    case WaitKind::FixedStep: fixedStep_.push_back(waiter); break;
    case WaitKind::Scaled: scaled_.add(time_.time + seconds, waiter); break;
    case WaitKind::Real: real_.add(time_.unscaledTime + seconds, waiter); break;
    case WaitKind::Until: until_.push_back({waiter, predicate}); break;
    case WaitKind::Child: break;
  }
}

std::coroutine_handle<> RoutineScheduler::startChild(Routine::Handle child, Routine::Handle parent) {
  std::uint32_t parentSlot = parent.promise().slot;
  if (!records_[parentSlot].inUse) {
    // The parent was stopped while it ran; it must not start work that would hand control back.
    child.destroy();
    return std::noop_coroutine();
  }
  std::uint32_t childSlot = allocate(*records_[parentSlot].owner, child);
  // Looked up by index again, as allocate may have grown records_.
  records_[childSlot].parent = parentSlot;
  records_[parentSlot].child = childSlot;
  child.promise().continuation = parent;
  return child;
}

std::coroutine_handle<> RoutineScheduler::finished(Routine::Handle h) {
  std::uint32_t slot = h.promise().slot;
  std::coroutine_handle<> next = std::noop_coroutine();
  Record& record = records_[slot];
  // Already retired by stop; retiring again would put the slot on the free list twice.
  if (!record.inUse) return next;
  if (record.parent != 0 && h.promise().continuation) {
    records_[record.parent].child = 0;
    next = h.promise().continuation;
  }
  retire(slot);
  return next;
}

void RoutineScheduler::resumeAll(std::vector<Waiter>& queue) {
  // Routines that wait again while this batch runs join the queue for the next round.
  batch_.swap(queue);
  for (Waiter waiter : batch_) resumeIfCurrent(waiter);
  batch_.clear();
}

void RoutineScheduler::resumeDue(TimerWheel<Waiter>& wheel, double now) {
  due_.clear();
  wheel.collectDue(now, due_);
  for (std::size_t i = 0; i < due_.size(); ++i) resumeIfCurrent(due_[i].payload);
}

void RoutineScheduler::resumeAfterFixedStep() { resumeAll(fixedStep_); }

void RoutineScheduler::resumeEndOfFrame() { resumeAll(endOfFrame_); }

void RoutineScheduler::resumeFramePhase() {
  // The order matters: a routine resumed here that then waits on a predicate is tested in this
  // same phase, while one that waits for the next frame stays queued until the next phase.
  resumeAll(nextFrame_);
  resumeDue(scaled_, time_.time);
  resumeDue(real_, time_.unscaledTime);

  untilBatch_.swap(until_);
  for (const UntilWaiter& w : untilBatch_) {
    // Tested before the predicate is called, since its pointer may lead into the frame of a
    // stopped routine.
    if (!running(w.waiter.slot, w.waiter.generation)) continue;
    if ((*w.predicate)()) {
      resumeIfCurrent(w.waiter);
    } else {
      until_.push_back(w);
    }
  }
  untilBatch_.clear();

  scheduledDue_.clear();
  scheduledWheel_.collectDue(time_.time, scheduledDue_);
  for (const auto& entry : scheduledDue_) {
    auto found = scheduled_.find(entry.payload);
    if (found == scheduled_.end()) continue;
    if (found->second.owned && !found->second.owner) {
      scheduled_.erase(found);
      continue;
    }
    // A copy, because erasing the entry below, or a cancel made during the call, would destroy the
    // function while it is still needed.
    std::function<void()> call = found->second.call;
    if (found->second.repeat > 0.0) {
      // Counts from the planned wake, not from now, so lateness does not add up: planned for 2.0
      // with repeat 0.5, it is next due at 2.5 even if this frame runs at 2.1.
      scheduledWheel_.add(entry.wake + found->second.repeat, entry.payload);
    } else {
      scheduled_.erase(found);
    }
    call();
  }
}

std::uint64_t RoutineScheduler::schedule(Behaviour* owner, double delay, std::function<void()> call, double repeat) {
  std::uint64_t id = nextScheduledId_++;
  scheduled_.emplace(id, ScheduledCall{Handle<Behaviour>(owner), owner != nullptr, repeat, std::move(call)});
  scheduledWheel_.add(time_.time + std::max(0.0, delay), id);
  return id;
}

void RoutineScheduler::cancelScheduled(const Behaviour& owner) {
  // Leaves the ids in the wheel; resumeFramePhase skips an id it no longer finds in scheduled_.
  std::erase_if(scheduled_, [&](const auto& entry) { return entry.second.owner.get() == &owner; });
}

}  // namespace iw
