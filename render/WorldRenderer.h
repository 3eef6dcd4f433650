#pragma once
// Draws a gathered scene view: shaded solids in the sun's light with a little sky light and distance
// haze, then the translucent ones (triggers, flashes, blasts) blended over them.
#include "render/GlProgram.h"
#include "render/Mesh.h"
#include "render/WorldScene.h"

namespace iw::render {

class WorldRenderer {
 public:
  WorldRenderer();
  void draw(const SceneView& view) const;

 private:
  void drawSolid(const Solid& solid) const;

  GlProgram program_;
  Mesh cube_, sphere_, cylinder_;
};

}  // namespace iw::render
