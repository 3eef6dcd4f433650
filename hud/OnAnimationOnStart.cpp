/*
 * Sets the named animator flag once at start; without an animator nothing happens.
 */
#include "hud/OnAnimationOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

void OnAnimationOnStart::start() {
  if (auto* animator = getComponent<iw::Animator>()) animator->setBool(AnimationName, true);
}
