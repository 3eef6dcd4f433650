#pragma once
// How each place looks in the window: the sky from horizon to zenith, the sun's direction and
// colour, the haze, the colours of ground, walls and cover and the style of their patterns. Chosen
// by the scene's name, so every map has a character of its own; the menus and unknown scenes get
// a plain look.
#include <string_view>

#include "engine/core/Math.h"

namespace iw::render {

struct MapLook {
  Color skyZenith, skyHorizon, haze;
  Vector3 towardsSun;  // unit
  Color sunColor;
  Color ground, wall, cover;
  int groundStyle = 0;  // 0 paving slabs, 1 earth and grass, 2 sand, 3 snow
  int wallStyle = 0;    // 0 bricks, 1 concrete panels, 2 stone courses
  int coverStyle = 0;   // 0 ribbed containers, 1 plank crates, 2 sandbags
};

const MapLook& mapLook(std::string_view sceneName);

}  // namespace iw::render
