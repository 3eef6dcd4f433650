#pragma once
// One drawn shape of the 3D view: a unit shape placed in the world, its colour, how it lights and
// which surface pattern it wears.
#include "engine/core/Math.h"

namespace iw::render {

struct Solid {
  enum class Kind { Box, Sphere, Cylinder };
  // The procedural pattern drawn on it, in world units, so that neighbouring pieces line up.
  enum class Surface { Plain, Ground, Wall, Cover };
  Kind kind;
  glm::mat4 model;  // maps the unit shape into the world
  Color color;
  float glow = 0.0f;  // 1: lit by itself, drawn without shading
  Surface surface = Surface::Plain;
};

}  // namespace iw::render
