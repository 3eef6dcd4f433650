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

const char* const kFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec4 color;
uniform float glow;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 eye;
uniform vec3 haze;
out vec4 fragColor;
void main() {
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, towardsLight), 0.0);
  float sky = 0.35 + 0.15 * n.y;
  vec3 lit = color.rgb * (sky + 0.75 * sun * lightColor);
  vec3 shaded = mix(lit, color.rgb, glow);
  float distance = length(worldPosition - eye);
  float fog = clamp((distance - 30.0) / 170.0, 0.0, 0.6) * (1.0 - glow);
  fragColor = vec4(mix(shaded, haze, fog), color.a);
}
)";

}  // namespace

WorldRenderer::WorldRenderer()
    : program_(kVertex, kFragment), cube_(Mesh::cube()), sphere_(Mesh::sphere()), cylinder_(Mesh::cylinder()) {}

void WorldRenderer::drawSolid(const Solid& solid) const {
  program_.set("model", solid.model);
  program_.set("normalMatrix", glm::mat3(glm::transpose(glm::inverse(solid.model))));
  program_.set("color", glm::vec4(solid.color.r, solid.color.g, solid.color.b, solid.color.a));
  program_.set("glow", solid.glow);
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

void WorldRenderer::draw(const SceneView& view) const {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  program_.use();
  program_.set("viewProjection", view.projection * view.view);
  program_.set("towardsLight", view.towardsLight);
  program_.set("lightColor", glm::vec3(view.lightColor.r, view.lightColor.g, view.lightColor.b));
  program_.set("eye", view.eye);
  program_.set("haze", glm::vec3(0.55f, 0.66f, 0.78f));
  // Nearest first: the software rasteriser then skips the shading of what lies behind.
  std::vector<const Solid*> opaque;
  opaque.reserve(view.solids.size());
  for (const Solid& solid : view.solids) opaque.push_back(&solid);
  auto distance = [&view](const Solid* solid) { return glm::distance(Vector3(solid->model[3]), view.eye); };
  std::sort(opaque.begin(), opaque.end(),
            [&distance](const Solid* a, const Solid* b) { return distance(a) < distance(b); });
  for (const Solid* solid : opaque) drawSolid(*solid);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Pulled a little towards the eye: a trigger standing on the ground shows its foot over it
  // instead of flickering against it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  for (const Solid& solid : view.translucent) drawSolid(solid);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace iw::render
