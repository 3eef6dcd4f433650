#pragma once
// Placeholder declaration until the objectives panel lands from its branch.
#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

class OnObjectives : public iw::Behaviour {
 public:
  static iw::Handle<OnObjectives> instance;
  static void reflect(iw::FieldList<OnObjectives>&) {}
};
