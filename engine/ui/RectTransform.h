#pragma once
// The screen placement of a widget: position relative to its anchor and its size, in pixels of the
// reference screen. The order among siblings is the object's sibling index.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class RectTransform : public Component {
 public:
  Vector2 anchoredPosition{0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  int siblingIndex() const { return transform().siblingIndex(); }
  void setSiblingIndex(int index) { transform().setSiblingIndex(index); }

  static void reflect(FieldList<RectTransform>& f) {
    f.field("anchoredPosition", &RectTransform::anchoredPosition).field("sizeDelta", &RectTransform::sizeDelta);
  }
};

}  // namespace iw
