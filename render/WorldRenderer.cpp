#include "render/WorldRenderer.h"

#include <algorithm>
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
// darken towards their foot, where the light reaches less.
const char* const kFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec4 color;
uniform float glow;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 eye;
uniform vec3 haze;
uniform int surface;
uniform ivec3 styles;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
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
  if (f.x < gap * size.y / size.x || f.y < gap) return joint;
  return 1.0 - vary + 2.0 * vary * hash(floor(b));
}
float pattern(vec3 p, vec3 n) {
  vec3 a = abs(n);
  bool top = a.y > 0.5;
  vec2 uv = top ? p.xz : (a.x > a.z ? p.zy : p.xy);
  if (surface == 1) {
    if (styles.x == 0) {
      vec2 f = fract(uv / 2.0);
      float slab = 0.93 + 0.1 * hash(floor(uv / 2.0)) + 0.05 * noise(uv * 3.0);
      return (min(f.x, f.y) < 0.02) ? 0.72 : slab;
    }
    if (styles.x == 1) return 0.78 + 0.25 * noise(uv * 0.35) + 0.14 * noise(uv * 2.7);
    if (styles.x == 2) return 0.9 + 0.06 * sin(uv.x * 2.5 + 4.0 * noise(uv * 0.4)) + 0.06 * noise(uv * 5.0);
    return 0.94 + 0.08 * noise(uv * 1.3);
  }
  float foot = top ? 1.0 : mix(0.68, 1.0, clamp(p.y / 1.2, 0.0, 1.0));
  if (surface == 2) {
    if (styles.y == 0) return foot * courses(uv, vec2(0.5, 0.25), 0.1, 0.7, 0.08);
    if (styles.y == 1) {
      vec2 f = fract(uv / vec2(2.0, 1.0));
      float seam = (f.x < 0.012 || f.y < 0.025) ? 0.74 : 1.0;
      return foot * seam * (0.94 + 0.1 * noise(uv * 4.0));
    }
    return foot * courses(uv, vec2(0.9, 0.45), 0.07, 0.62, 0.12);
  }
  if (surface == 3) {
    if (top) return 0.95;
    if (styles.z == 0) return foot * (0.84 + 0.16 * step(0.45, fract(uv.x * 3.0)));
    if (styles.z == 1) {
      float plank = fract(uv.y / 0.22);
      return foot * (plank < 0.08 ? 0.66 : 0.9 + 0.12 * noise(vec2(uv.x * 1.5, uv.y * 14.0)));
    }
    vec2 b = uv / vec2(0.6, 0.3);
    b.x += 0.5 * mod(floor(b.y), 2.0);
    vec2 f = fract(b);
    return foot * (0.62 + 0.42 * pow(sin(f.x * 3.14159) * sin(f.y * 3.14159), 0.35));
  }
  return 1.0;
}
void main() {
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, towardsLight), 0.0);
  float sky = 0.38 + 0.14 * n.y;
  vec3 base = color.rgb * (surface == 0 ? 1.0 : pattern(worldPosition, n));
  vec3 lit = base * (sky + 0.72 * sun * lightColor);
  vec3 shaded = mix(lit, color.rgb, glow);
  float distance = length(worldPosition - eye);
  float fog = clamp((distance - 25.0) / 160.0, 0.0, 0.65) * (1.0 - glow);
  fragColor = vec4(mix(shaded, haze, fog), color.a);
}
)";

// The sky behind everything: from the horizon's colour to the zenith's, the sun's disc and glow.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 corner;
out vec2 ndc;
void main() {
  ndc = corner.xy * 2.0 - 1.0;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 towardsSun;
uniform vec3 sunColor;
out vec4 fragColor;
void main() {
  vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - eye);
  float up = max(ray.y, 0.0);
  vec3 sky = mix(horizon, zenith, pow(up, 0.55));
  float toSun = max(dot(ray, towardsSun), 0.0);
  sky += sunColor * (pow(toSun, 900.0) * 1.5 + pow(toSun, 12.0) * 0.25);
  fragColor = vec4(ray.y < 0.0 ? horizon * 0.85 : sky, 1.0);
}
)";

glm::vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

WorldRenderer::WorldRenderer()
    : program_(kVertex, kFragment),
      sky_(kSkyVertex, kSkyFragment),
      cube_(Mesh::cube()),
      sphere_(Mesh::sphere()),
      cylinder_(Mesh::cylinder()),
      quad_(Mesh::quad()) {}

void WorldRenderer::drawSolid(const Solid& solid) const {
  program_.set("model", solid.model);
  program_.set("normalMatrix", glm::mat3(glm::transpose(glm::inverse(solid.model))));
  program_.set("color", glm::vec4(solid.color.r, solid.color.g, solid.color.b, solid.color.a));
  program_.set("glow", solid.glow);
  program_.set("surface", static_cast<int>(solid.surface));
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
  sky_.set("inverseViewProjection", glm::inverse(view.projection * view.view));
  sky_.set("eye", view.eye);
  sky_.set("zenith", rgb(look.skyZenith));
  sky_.set("horizon", rgb(look.skyHorizon));
  sky_.set("towardsSun", view.towardsLight);
  sky_.set("sunColor", rgb(look.sunColor));
  // Only where nothing stands: the far plane, behind every solid.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  quad_.draw();
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void WorldRenderer::draw(const SceneView& view) const {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  program_.use();
  const glm::mat4 viewProjection = view.projection * view.view;
  program_.set("viewProjection", viewProjection);
  program_.set("towardsLight", view.towardsLight);
  program_.set("lightColor", rgb(view.lightColor));
  program_.set("eye", view.eye);
  program_.set("haze", rgb(view.look->haze));
  program_.set("styles", glm::ivec3(view.look->groundStyle, view.look->wallStyle, view.look->coverStyle));
  // Nearest first: the software rasteriser then skips the shading of what lies behind.
  std::vector<const Solid*> opaque;
  opaque.reserve(view.solids.size());
  for (const Solid& solid : view.solids) opaque.push_back(&solid);
  auto distance = [&view](const Solid* solid) { return glm::distance(Vector3(solid->model[3]), view.eye); };
  std::sort(opaque.begin(), opaque.end(),
            [&distance](const Solid* a, const Solid* b) { return distance(a) < distance(b); });
  for (const Solid* solid : opaque) drawSolid(*solid);
  drawSky(view);
  program_.use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Pulled a little towards the eye: a shadow or a ring lying on the ground shows over it instead
  // of flickering against it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  for (const Solid& solid : view.translucent) drawSolid(solid);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The gun in hand never sinks into a wall the player stands against.
  glClear(GL_DEPTH_BUFFER_BIT);
  for (const Solid& solid : view.held) drawSolid(solid);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace iw::render
