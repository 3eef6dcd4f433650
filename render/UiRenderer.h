#pragma once
// Draws the laid-out widgets over the 3D view: coloured rects (images filled from the left, buttons
// with a rim, panels), slider tracks and knobs, scroll bars, and text centred in its rect.
#include "render/GlProgram.h"
#include "render/Mesh.h"
#include "render/TextCache.h"
#include "render/UiLayout.h"

namespace iw::render {

class UiRenderer {
 public:
  UiRenderer();
  void draw(const std::vector<UiItem>& items, Vector2 window);

 private:
  void rect(const Rect& r, Color color) const;
  void text(const UiItem& item);

  GlProgram program_;
  Mesh quad_;
  TextCache text_;
};

}  // namespace iw::render
