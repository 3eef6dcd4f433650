#pragma once
// Draws the laid-out widgets over the 3D view: coloured rects (images filled from the left, buttons
// with a rim, panels, turned by their angle), slider tracks and knobs, scroll bars, and text centred
// in its rect.
#include "render/GlProgram.h"
#include "render/Mesh.h"
#include "render/TextCache.h"
#include "render/UiLayout.h"

namespace iw::render {

class UiRenderer {
 public:
  UiRenderer();
  void draw(const std::vector<UiItem>& items, Vector2 window);
  // Lets go of the text no draw of this frame used; call once a frame, after the last draw.
  void finish();

 private:
  void rect(const Rect& r, Color color, float angle = 0.0f) const;
  void text(const UiItem& item);

  GlProgram program_;
  Mesh quad_;
  TextCache text_;
};

}  // namespace iw::render
