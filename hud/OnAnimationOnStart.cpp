/*
 * Sets the flag named by `AnimationName`, or does nothing without an animator.
 */
#include "hud/OnAnimationOnStart.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void OnAnimationOnStart::start() {
  if (auto* animator = getComponent<iw::Animator>()) animator->setBool(AnimationName, true);
}
