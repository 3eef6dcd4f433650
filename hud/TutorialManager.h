#pragma once
// A tutorial step wired by the scene: hides each object of one list and shows its partner in the other.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class TutorialManager : public iw::Behaviour {
 public:
  std::vector<iw::Handle<iw::GameObject>> objectToHide;
  std::vector<iw::Handle<iw::GameObject>> objectToActive;

  void ObjectHideAndShow();

  static void reflect(iw::FieldList<TutorialManager>& f) {
    f.field("objectToHide", &TutorialManager::objectToHide)
        .field("objectToActive", &TutorialManager::objectToActive)
        .method("ObjectHideAndShow", &TutorialManager::ObjectHideAndShow);
  }
};
