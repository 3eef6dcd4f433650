#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace iw {

RoutineScheduler::~RoutineScheduler() {
  resumeDepth_ = 1;  // nothing may resume while frames are torn down
  for (Routine::Handle handle : handles_) {
    if (handle) handle.destroy();
  }
}

std::uint32_t RoutineScheduler::allocate(Behaviour& owner, Routine::Handle handle) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
    handles_.emplace_back();
    links_.emplace_back();
  }
  ++generations_[slot];
  handles_[slot] = handle;
  links_[slot] = {&owner, static_cast<std::uint32_t>(owner.routines_.size()), 0, 0};
  handle.promise().scheduler = this;
  handle.promise().slot = slot;
  owner.routines_.push_back(slot);
  ++running_;
  return slot;
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  std::uint32_t slot = allocate(owner, handle);
  RoutineHandle result(this, slot, generations_[slot]);
  resume(slot);
  return result;
}

bool RoutineScheduler::running(std::uint32_t slot, std::uint32_t generation) const {
  return slot < generations_.size() && generations_[slot] == generation && (generation & 1u);
}

void RoutineScheduler::resume(std::uint32_t slot) {
  ++resumeDepth_;
  handles_[slot].resume();
  if (--resumeDepth_ == 0 && !reap_.empty()) reap();
}

void RoutineScheduler::resumeIfCurrent(Waiter waiter) {
  if (generations_[waiter.slot] == waiter.generation) resume(waiter.slot);
}

void RoutineScheduler::detachFromOwner(std::uint32_t slot) {
  const Links& links = links_[slot];
  auto& owned = links.owner->routines_;
  std::uint32_t last = owned.back();
  owned[links.ownerIndex] = last;
  links_[last].ownerIndex = links.ownerIndex;
  owned.pop_back();
}

void RoutineScheduler::retire(std::uint32_t slot) {
  ++generations_[slot];
  --running_;
  detachFromOwner(slot);
  reap_.push_back(slot);
  if (resumeDepth_ == 0) reap();
}

void RoutineScheduler::reap() {
  while (!reap_.empty()) {
    std::uint32_t slot = reap_.back();
    reap_.pop_back();
    Routine::Handle handle = std::exchange(handles_[slot], {});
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
  const Links& links = links_[slot];
  if (links.child != 0) {
    // The awaited routine goes on by itself; it no longer hands control back to this one.
    links_[links.child].parent = 0;
    handles_[links.child].promise().continuation = {};
  }
  if (links.parent != 0) {
    // A routine awaiting this one is not left waiting forever: it goes on next frame.
    links_[links.parent].child = 0;
    nextFrame_.push_back({links.parent, generations_[links.parent]});
  }
  retire(slot);
}

void RoutineScheduler::stopAll(Behaviour& owner) {
  while (!owner.routines_.empty()) {
    std::uint32_t slot = owner.routines_.back();
    stop(RoutineHandle(this, slot, generations_[slot]));
  }
}

std::coroutine_handle<> RoutineScheduler::startChild(Routine::Handle child, Routine::Handle parent) {
  std::uint32_t parentSlot = parent.promise().slot;
  if (!inUse(parentSlot)) {
    // The parent was stopped while it ran; it must not start work that would hand control back.
    child.destroy();
    return std::noop_coroutine();
  }
  std::uint32_t childSlot = allocate(*links_[parentSlot].owner, child);
  links_[childSlot].parent = parentSlot;
  links_[parentSlot].child = childSlot;
  child.promise().continuation = parent;
  return child;
}

std::coroutine_handle<> RoutineScheduler::finished(Routine::Handle h) {
  std::uint32_t slot = h.promise().slot;
  std::coroutine_handle<> next = std::noop_coroutine();
  if (!inUse(slot)) return next;
  std::uint32_t parent = links_[slot].parent;
  if (parent != 0 && h.promise().continuation) {
    links_[parent].child = 0;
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
  // Many routines wake together and their frames lie all over the heap: fetching the frames a few
  // entries ahead hides most of the memory latency of each resume.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < due_.size(); ++i) {
    if (i + kAhead < due_.size()) __builtin_prefetch(handles_[due_[i + kAhead].payload.slot].address());
    resumeIfCurrent(due_[i].payload);
  }
}

void RoutineScheduler::resumeAfterFixedStep() { resumeAll(fixedStep_); }

void RoutineScheduler::resumeEndOfFrame() { resumeAll(endOfFrame_); }

void RoutineScheduler::resumeFramePhase() {
  resumeAll(nextFrame_);
  resumeDue(scaled_, time_.time);
  resumeDue(real_, time_.unscaledTime);

  untilBatch_.swap(until_);
  for (const UntilWaiter& w : untilBatch_) {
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
    ScheduledCall* found = findScheduled(entry.payload);
    if (!found) continue;
    if (found->owned && !found->owner) {
      releaseScheduled(*found);
      continue;
    }
    // The call runs out of its slot: it may cancel itself or schedule more (which can move the
    // slots). A repeating call goes back to its slot afterwards unless it was cancelled meanwhile.
    std::function<void()> call = std::move(found->call);
    if (found->repeat > 0.0) {
      scheduledWheel_.add(entry.wake + found->repeat, entry.payload);
    } else {
      releaseScheduled(*found);
    }
    call();
    if (ScheduledCall* again = findScheduled(entry.payload)) again->call = std::move(call);
  }
}

std::uint64_t RoutineScheduler::schedule(Behaviour* owner, double delay, std::function<void()> call, double repeat) {
  std::uint32_t slot = 0;
  if (scheduledFree_.empty()) {
    slot = static_cast<std::uint32_t>(scheduled_.size());
    scheduled_.emplace_back();
  } else {
    slot = scheduledFree_.back();
    scheduledFree_.pop_back();
  }
  ScheduledCall& entry = scheduled_[slot];
  entry.owner = Handle<Behaviour>(owner);
  entry.owned = owner != nullptr;
  entry.live = true;
  entry.repeat = repeat;
  entry.call = std::move(call);
  std::uint64_t id = (std::uint64_t{entry.generation} << 32) | slot;
  scheduledWheel_.add(time_.time + std::max(0.0, delay), id);
  return id;
}

void RoutineScheduler::cancelScheduled(std::uint64_t id) {
  if (ScheduledCall* entry = findScheduled(id)) releaseScheduled(*entry);
}

void RoutineScheduler::cancelScheduled(const Behaviour& owner) {
  for (ScheduledCall& entry : scheduled_) {
    if (entry.live && entry.owner.get() == &owner) releaseScheduled(entry);
  }
}

RoutineScheduler::ScheduledCall* RoutineScheduler::findScheduled(std::uint64_t id) {
  const auto slot = static_cast<std::uint32_t>(id);
  if (slot >= scheduled_.size()) return nullptr;
  ScheduledCall& entry = scheduled_[slot];
  return entry.live && entry.generation == static_cast<std::uint32_t>(id >> 32) ? &entry : nullptr;
}

void RoutineScheduler::releaseScheduled(ScheduledCall& entry) {
  entry.live = false;
  entry.call = nullptr;
  entry.owner = {};
  ++entry.generation;
  scheduledFree_.push_back(static_cast<std::uint32_t>(&entry - scheduled_.data()));
}

}  // namespace iw
