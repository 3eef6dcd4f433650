#pragma once
// Behaviours: components that the engine calls at fixed moments. The order of the calls is kept by
// the engine's frame (Engine.h); this header lists the hooks.
//
//   awake       once, when the object is first active in the scene (created, loaded or activated)
//   onEnable    each time the behaviour becomes enabled and active in the hierarchy
//   start       once, before the first update it receives, only while enabled and active
//   update / lateUpdate / fixedUpdate / onAnimatorIK / onGUI   per frame or physics step, while live
//   onDisable   each time it stops being enabled and active (and before onDestroy)
//   onDestroy   once, when the object or the behaviour is destroyed, if awake ran
//
// Routines (Routine.h) belong to a behaviour; they stop when its object is deactivated or destroyed,
// not when only the behaviour is disabled.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace iw {

class Collider;
struct Collision;

enum HookBit : unsigned {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookAnimatorIK = 1u << 3,
  kHookGUI = 1u << 4,
};
inline constexpr int kPerFrameHookCount = 5;

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = true; }

  bool enabled() const { return enabled_; }
  // Switching the flag runs this behaviour's own onEnable or onDisable when its object is active.
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts `routine` at once, running it up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Runs `call` after `delay` seconds of scaled time, then every `repeat` seconds when repeat > 0.
  // Dropped when this behaviour is destroyed. Returns an id for cancelScheduled.
  std::uint64_t schedule(double delay, std::function<void()> call, double repeat = 0.0);
  void cancelScheduled(std::uint64_t id);
  void cancelAllScheduled();

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}
  virtual void onAnimatorIK(int) {}
  virtual void onGUI() {}

 private:
  friend class Engine;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool live_ = false;  // started, enabled and active: receives the per-frame hooks
  unsigned hookMask_ = 0;
  std::uint32_t frameSlots_[kPerFrameHookCount] = {};
  std::vector<std::uint32_t> routines_;  // routine slots owned by this behaviour
};

// Which per-frame hooks T overrides, found at compile time so the frame only walks the behaviours
// that have something to do in each phase.
template <class T>
constexpr unsigned hookMaskOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    unsigned mask = 0;
    if (!std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>) mask |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Behaviour::lateUpdate)>) mask |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>) mask |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::onAnimatorIK), decltype(&Behaviour::onAnimatorIK)>) mask |= kHookAnimatorIK;
    if (!std::is_same_v<decltype(&T::onGUI), decltype(&Behaviour::onGUI)>) mask |= kHookGUI;
    return mask;
  }
}

}  // namespace iw
