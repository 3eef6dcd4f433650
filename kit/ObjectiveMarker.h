#pragma once
// A marker over an objective (a flag to capture, say) that counts as one only in some modes: as
// the match starts it hides its object when the running match's mode is not among `modes` (by
// their stored numbers), so a player is never pointed at something the mode gives nothing for.
// Outside a match it stays as the scene has it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class ObjectiveMarker : public Behaviour {
 public:
  std::vector<int> modes;

  void start() override;

  static void reflect(FieldList<ObjectiveMarker>& f) { f.field("modes", &ObjectiveMarker::modes); }
};

}  // namespace iw::kit
