#include "engine/core/Behaviour.h"

#include "engine/scene/SceneTreeAccess.h"

namespace iw {

void Behaviour::setEnabled(bool enabled) { SceneTreeAccess::setEnabled(engine(), *this, enabled); }

// Exactly while its enable has run and its disable has not: a behaviour being destroyed is no longer
// active and enabled, although its object is still in the hierarchy until the end of the teardown.
bool Behaviour::isActiveAndEnabled() const { return enableCalled_; }

RoutineHandle Behaviour::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }

void Behaviour::stopRoutine(RoutineHandle handle) { engine().routines().stop(handle); }

void Behaviour::stopAllRoutines() { engine().routines().stopAll(*this); }

std::uint64_t Behaviour::schedule(double delay, std::function<void()> call, double repeat) {
  return engine().routines().schedule(this, delay, std::move(call), repeat);
}

void Behaviour::cancelScheduled(std::uint64_t id) { engine().routines().cancelScheduled(id); }

void Behaviour::cancelAllScheduled() { engine().routines().cancelScheduled(*this); }

}  // namespace iw
