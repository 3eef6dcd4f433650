/*
 * Finds the Animator once at start, then in each inverse-kinematics pass sets the goal weights
 * before aiming the hands; without an Animator the passes do nothing.
 */
#include "combat/AnimatorIK.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AnimatorIK::start() {
  animator = iw::Handle<iw::Animator>(getComponent<iw::Animator>());
  if (!animator) iw::logError(fmt::format("AnimatorIK {}: no Animator on the model", gameObject().path()));
}

void AnimatorIK::onAnimatorIK(int) {
  iw::Animator* model = animator.get();
  if (!model) return;
  for (iw::IKGoal goal : {iw::IKGoal::LeftHand, iw::IKGoal::RightHand, iw::IKGoal::LeftFoot, iw::IKGoal::RightFoot}) {
    model->setIKPositionWeight(goal, 1.0f);
    model->setIKRotationWeight(goal, 1.0f);
  }
  pin(iw::IKGoal::LeftHand, leftHandPos);
  pin(iw::IKGoal::RightHand, rightHandPos);
}

// Relies on onAnimatorIK having checked animator. A missing point sets no target, though the
// goal's weight is already 1.
void AnimatorIK::pin(iw::IKGoal goal, const iw::Handle<iw::GameObject>& point) {
  if (!point) return;
  animator->setIKPosition(goal, point->transform().position());
  animator->setIKRotation(goal, point->transform().rotation());
}
