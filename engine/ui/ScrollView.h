#pragma once
// A scrolling area: its normalised position, (0, 0) bottom left to (1, 1) top right, and the event
// told whenever it moves.
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneEvent.h"

namespace iw {

class ScrollView : public Behaviour {
 public:
  SceneEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return position_; }
  // Clamps each axis to [0, 1]; calls the change event when the position changed.
  void setNormalizedPosition(Vector2 position);

  static void reflect(FieldList<ScrollView>& f) {
    f.field("normalizedPosition", &ScrollView::position_).field("onValueChanged", &ScrollView::onValueChanged);
  }

 private:
  Vector2 position_{0.0f, 1.0f};
};

}  // namespace iw
