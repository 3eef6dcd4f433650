#include "render/WorldRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace iw::render {
namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 worldPosition;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = normalMatrix * normal;
  gl_Position = viewProjection * world;
}
)";

// The patterns are made from the world position, so that they line up across neighbouring pieces
// and stay put as the eye moves: slabs, earth, sand or snow on the ground; bricks, concrete panels
// or stone courses on walls; ribbed containers, plank crates or sandbags for cover. Walls and cover
// darken towards their foot, where the light reaches less. Each surface and style is a program of
// its own: a software rasteriser runs every branch of a shader for every pixel.
const char* const kFragment = R"(
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec4 color;
uniform float glow;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 eye;
uniform vec3 haze;
out vec4 fragColor;
#if SURFACE != 0
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}
// Rows of blocks `size` wide and high, every other row shifted by half a block: 1 on a block
// (tinted by `vary`), `joint` in the joints of width `gap`.
float courses(vec2 uv, vec2 size, float gap, float joint, float vary) {
  vec2 b = uv / size;
  b.x += 0.5 * mod(floor(b.y), 2.0);
  vec2 f = fract(b);
  return (f.x < gap * size.y / size.x || f.y < gap) ? joint : 1.0 - vary + 2.0 * vary * hash(floor(b));
}
float pattern(vec3 p, vec3 n) {
  vec3 a = abs(n);
  bool top = a.y > 0.5;
  vec2 uv = top ? p.xz : (a.x > a.z ? p.zy : p.xy);
#if SURFACE == 1
#if STYLE == 0
  vec2 f = fract(uv / 2.0);
  return (min(f.x, f.y) < 0.02) ? 0.72 : 0.93 + 0.12 * hash(floor(uv / 2.0));
#elif STYLE == 1
  return 0.78 + 0.25 * noise(uv * 0.35) + 0.14 * noise(uv * 2.7);
#elif STYLE == 2
  return 0.9 + 0.07 * sin(uv.x * 2.5 + 4.0 * noise(uv * 0.4));
#else
  return 0.94 + 0.08 * noise(uv * 1.3);
#endif
#else
  float foot = top ? 1.0 : mix(0.68, 1.0, clamp(p.y / 1.2, 0.0, 1.0));
#if SURFACE == 2 && STYLE == 0
  return foot * courses(uv, vec2(0.5, 0.25), 0.1, 0.7, 0.08);
#elif SURFACE == 2 && STYLE == 1
  vec2 f = fract(uv / vec2(2.0, 1.0));
  return foot * ((f.x < 0.012 || f.y < 0.025) ? 0.74 : 1.0);
#elif SURFACE == 2
  return foot * courses(uv, vec2(0.9, 0.45), 0.07, 0.62, 0.12);
#elif STYLE == 0
  return top ? 0.95 : foot * (0.84 + 0.16 * step(0.45, fract(uv.x * 3.0)));
#elif STYLE == 1
  float plank = fract(uv.y / 0.22);
  return top ? 0.95 : foot * (plank < 0.08 ? 0.66 : 0.9 + 0.12 * hash(floor(vec2(uv.x * 1.5, uv.y / 0.22))));
#else
  vec2 b = uv / vec2(0.6, 0.3);
  b.x += 0.5 * mod(floor(b.y), 2.0);
  vec2 f = fract(b);
  return top ? 0.95 : foot * (0.62 + 0.42 * sqrt(sin(f.x * 3.14159) * sin(f.y * 3.14159)));
#endif
#endif
}
#endif
void main() {
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, towardsLight), 0.0);
  float sky = 0.38 + 0.14 * n.y;
#if SURFACE != 0
  vec3 base = color.rgb * pattern(worldPosition, n);
#else
  vec3 base = color.rgb;
#endif
  vec3 lit = base * (sky + 0.72 * sun * lightColor);
  vec3 shaded = mix(lit, color.rgb, glow);
  float distance = length(worldPosition - eye);
  float fog = clamp((distance - 25.0) / 160.0, 0.0, 0.65) * (1.0 - glow);
  fragColor = vec4(mix(shaded, haze, fog), color.a);
}
)";

// The sky: a dome round the eye coloured at its corners from the horizon's colour to the zenith's,
// with the sun's glow, so that each pixel costs next to nothing.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 towardsSun;
uniform vec3 sunColor;
out vec3 shade;
void main() {
  float up = max(position.y, 0.0);
  vec3 sky = mix(horizon, zenith, pow(up, 0.55));
  float toSun = max(dot(position, towardsSun), 0.0);
  sky += sunColor * (pow(toSun, 24.0) * 0.9 + pow(toSun, 4.0) * 0.2);
  shade = position.y < 0.0 ? horizon * 0.85 : sky;
  gl_Position = viewProjection * vec4(eye + position * 300.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 shade;
out vec4 fragColor;
void main() { fragColor = vec4(shade, 1.0); }
)";

glm::vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

std::string fragmentFor(int surface, int style) {
  return "#version 330 core\n#define SURFACE " + std::to_string(surface) + "\n#define STYLE " + std::to_string(style) +
         "\n" + kFragment;
}

}  // namespace

WorldRenderer::WorldRenderer()
    : sky_(kSkyVertex, kSkyFragment), cube_(Mesh::cube()), sphere_(Mesh::sphere()), cylinder_(Mesh::cylinder()) {}

const GlProgram& WorldRenderer::programFor(Solid::Surface surface, const SceneView& view) const {
  const MapLook& look = *view.look;
  int style = 0;
  if (surface == Solid::Surface::Ground) style = look.groundStyle;
  if (surface == Solid::Surface::Wall) style = look.wallStyle;
  if (surface == Solid::Surface::Cover) style = look.coverStyle;
  const int key = static_cast<int>(surface) * 8 + style;
  auto& program = programs_[key];
  if (!program) {
    program = std::make_unique<GlProgram>(kVertex, fragmentFor(static_cast<int>(surface), style).c_str());
  }
  if (program.get() != current_) {
    current_ = program.get();
    program->use();
    // What every solid of the frame shares, set whenever the program is taken up.
    program->set("viewProjection", view.projection * view.view);
    program->set("towardsLight", view.towardsLight);
    program->set("lightColor", rgb(view.lightColor));
    program->set("eye", view.eye);
    program->set("haze", rgb(look.haze));
  }
  return *program;
}

void WorldRenderer::drawSolid(const Solid& solid, const SceneView& view) const {
  const GlProgram& program = programFor(solid.surface, view);
  program.set("model", solid.model);
  program.set("normalMatrix", glm::mat3(glm::transpose(glm::inverse(solid.model))));
  program.set("color", glm::vec4(solid.color.r, solid.color.g, solid.color.b, solid.color.a));
  program.set("glow", solid.glow);
  switch (solid.kind) {
    case Solid::Kind::Box:
      cube_.draw();
      break;
    case Solid::Kind::Sphere:
      sphere_.draw();
      break;
    case Solid::Kind::Cylinder:
      cylinder_.draw();
      break;
  }
}

void WorldRenderer::drawSky(const SceneView& view) const {
  const MapLook& look = *view.look;
  sky_.use();
  current_ = &sky_;
  sky_.set("viewProjection", view.projection * view.view);
  sky_.set("eye", view.eye);
  sky_.set("zenith", rgb(look.skyZenith));
  sky_.set("horizon", rgb(look.skyHorizon));
  sky_.set("towardsSun", view.towardsLight);
  sky_.set("sunColor", rgb(look.sunColor));
  // Only where nothing stands: the dome lies beyond every solid, and is seen from inside.
  glDepthMask(GL_FALSE);
  sphere_.draw();
  glDepthMask(GL_TRUE);
}

void WorldRenderer::draw(const SceneView& view) const {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  current_ = nullptr;
  // Nearest first: the software rasteriser then skips the shading of what lies behind.
  std::vector<const Solid*> opaque;
  opaque.reserve(view.solids.size());
  for (const Solid& solid : view.solids) opaque.push_back(&solid);
  auto distance = [&view](const Solid* solid) { return glm::distance(Vector3(solid->model[3]), view.eye); };
  std::sort(opaque.begin(), opaque.end(),
            [&distance](const Solid* a, const Solid* b) { return distance(a) < distance(b); });
  for (const Solid* solid : opaque) drawSolid(*solid, view);
  drawSky(view);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Pulled a little towards the eye: a shadow or a ring lying on the ground shows over it instead
  // of flickering against it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  for (const Solid& solid : view.translucent) drawSolid(solid, view);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The gun in hand never sinks into a wall the player stands against.
  glClear(GL_DEPTH_BUFFER_BIT);
  for (const Solid& solid : view.held) drawSolid(solid, view);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace iw::render
