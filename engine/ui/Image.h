#pragma once
// A picture on screen: which picture, its tint and how much of it is filled (bars and timers).
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/world/Sprite.h"

namespace iw {

class Image final : public Behaviour {
 public:
  Sprite sprite;
  Color color;
  float fillAmount = 1.0f;  // 0 to 1

  static void reflect(FieldList<Image>& f) {
    f.field("sprite", &Image::sprite).field("color", &Image::color).field("fillAmount", &Image::fillAmount);
  }
};

}  // namespace iw
