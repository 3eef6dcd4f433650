#pragma once
// Raises one flag parameter of the object's animator before its first frame.
#include <string>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

class OnAnimationOnStart : public iw::Behaviour {
 public:
  std::string AnimationName;

  void start() override;

  static void reflect(iw::FieldList<OnAnimationOnStart>& f) {
    f.field("AnimationName", &OnAnimationOnStart::AnimationName);
  }
};
