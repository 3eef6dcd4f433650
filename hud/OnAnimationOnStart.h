#pragma once
// Raises one flag parameter of the object's animator before its first frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class OnAnimationOnStart : public iw::Behaviour {
 public:
  std::string AnimationName;

  void start() override;

  static void reflect(iw::FieldList<OnAnimationOnStart>& f) {
    f.field("AnimationName", &OnAnimationOnStart::AnimationName);
  }
};
