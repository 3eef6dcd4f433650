#pragma once
// Pins a character model's hands to two hand points at each inverse-kinematics pass: both hands
// reach their point's position and orientation fully, and the feet goals are held at full weight.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/world/Animator.h"

class AnimatorIK : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> leftHandPos, rightHandPos;
  iw::Handle<iw::Animator> animator;  // the model's, found before the first frame

  void start() override;
  void onAnimatorIK(int layer) override;

  static void reflect(iw::FieldList<AnimatorIK>& f) {
    f.field("leftHandPos", &AnimatorIK::leftHandPos, iw::kFieldRequired)
        .field("rightHandPos", &AnimatorIK::rightHandPos, iw::kFieldRequired);
  }

 private:
  void pin(iw::IKGoal goal, const iw::Handle<iw::GameObject>& point);
};
