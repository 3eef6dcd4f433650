#pragma once
// A text label: the string shown and its colour. Headless, nothing is drawn.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class Text final : public Component {
 public:
  std::string text;
  Color color;

  static void reflect(FieldList<Text>& f) { f.field("text", &Text::text).field("color", &Text::color); }
};

}  // namespace iw
