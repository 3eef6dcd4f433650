#pragma once
// Draws a gathered scene view: shaded solids in the sun's light with a little sky light, the map's
// surface patterns and distance haze; then the map's sky with its sun where nothing stands; then the
// translucent ones (shadows, beacons, flashes, blasts) blended over them; last the gun in the
// player's hands, over everything the world holds.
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
  void drawSky(const SceneView& view) const;

  GlProgram program_, sky_;
  Mesh cube_, sphere_, cylinder_, quad_;
};

}  // namespace iw::render
