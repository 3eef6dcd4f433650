#pragma once
// Draws a gathered scene view: shaded solids in the sun's light with a little sky light, the map's
// surface patterns and distance haze; then the map's sky with its sun where nothing stands; then the
// translucent ones (shadows, beacons, flashes, blasts) blended over them; last the gun in the
// player's hands, over everything the world holds.
#include <map>
#include <memory>

#include "render/GlProgram.h"
#include "render/Mesh.h"
#include "render/WorldScene.h"

namespace iw::render {

class WorldRenderer {
 public:
  WorldRenderer();
  void draw(const SceneView& view) const;

 private:
  void drawSolid(const Solid& solid, const SceneView& view) const;
  void drawSky(const SceneView& view) const;
  // The program for a surface in the view's map style, made on first use, taken up when another was.
  const GlProgram& programFor(Solid::Surface surface, const SceneView& view) const;

  GlProgram sky_;
  Mesh cube_, sphere_, cylinder_;
  mutable std::map<int, std::unique_ptr<GlProgram>> programs_;  // by surface and style
  mutable const GlProgram* current_ = nullptr;
};

}  // namespace iw::render
