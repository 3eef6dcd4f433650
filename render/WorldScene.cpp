#include "render/WorldScene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Light.h"
#include "engine/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/Decal.h"
#include "kit/PlayerCharacter.h"

namespace iw::render {
namespace {

constexpr float kNear = 0.05f, kFar = 400.0f;
constexpr int kPlayerSide = 1;

// The colour of tagged things a scene leaves uncoloured: what the game marks by tag.
std::optional<Color> tagColor(std::string_view tag) {
  struct Entry {
    std::string_view tag;
    Color color;
  };
  static constexpr Entry kTable[] = {
      {"Flag", {0.95f, 0.80f, 0.15f, 1}},
      {"WeaponGift", {0.95f, 0.50f, 0.10f, 1}},
      {"pickuphealthkit", {0.25f, 0.85f, 0.35f, 1}},
      {"pickupcoins", {1.00f, 0.85f, 0.20f, 1}},
      {"pickupbullets", {0.30f, 0.80f, 0.90f, 1}},
      {"Usable", {0.70f, 0.45f, 0.90f, 1}},
      {"Door", {0.50f, 0.33f, 0.20f, 1}},
      {"Player", {0.25f, 0.45f, 0.85f, 1}},
  };
  for (const Entry& entry : kTable) {
    if (entry.tag == tag) return entry.color;
  }
  return std::nullopt;
}

Color scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// A fighter's parts in its side's colour (the player's side blue, the others red), the head lighter,
// the fallen grey.
Color partColor(const kit::BodyPart& part) {
  Color side{0.80f, 0.22f, 0.18f, 1};
  if (const kit::CharacterDamage* fighter = part.character.get()) {
    if (fighter->hitPoints <= 0.0f) return {0.35f, 0.35f, 0.35f, 1};
    if (fighter->side == kPlayerSide) side = {0.22f, 0.42f, 0.90f, 1};
  }
  return part.isHead ? Color{side.r * 0.5f + 0.45f, side.g * 0.5f + 0.4f, side.b * 0.5f + 0.35f, 1} : side;
}

class Gatherer {
 public:
  Gatherer(SceneView& view, const Transform& eye) : view_(view), viewer_(viewerOf(eye)) {}

  void visit(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
        if (collider->enabled() && !collider->is2D) add(*collider);
      } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
        if (effect->isPlaying()) glow(object.transform().position(), 0.3f, {1.0f, 0.6f, 0.2f, 0.8f});
      } else if (dynamic_cast<const kit::Decal*>(component.get())) {
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), object.transform().position()), Vector3{0.12f});
        view_.solids.push_back({Solid::Kind::Box, m, {0.08f, 0.08f, 0.08f, 1}});
      }
    }
    for (const Transform* child : object.transform().children()) visit(child->gameObject());
  }

  void glow(Vector3 at, float radius, Color color) {
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), at), Vector3{radius});
    view_.translucent.push_back({Solid::Kind::Sphere, m, color, 1.0f});
  }

 private:
  void add(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    // The player's own body and its parts hold the eye; a fighter's body is drawn as its parts.
    if (&object.transform() == &viewer_ || object.transform().isChildOf(viewer_)) return;
    if (object.getComponent<kit::CharacterDamage>() && object.getComponentInChildren<kit::BodyPart>() &&
        !object.getComponent<kit::BodyPart>()) {
      return;
    }
    const Color color = colorOf(collider);
    auto& list = collider.isTrigger ? view_.translucent : view_.solids;
    const Transform& t = object.transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    const glm::mat4 placed =
        glm::translate(glm::mat4(1.0f), t.transformPoint(collider.center)) * glm::mat4_cast(t.rotation());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      list.push_back({Solid::Kind::Box, glm::scale(placed, glm::abs(box->size) * scale), color});
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
      const float r = std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
      list.push_back({Solid::Kind::Sphere, glm::scale(placed, Vector3{r}), color});
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
      const int axis = static_cast<int>(capsule->direction);
      const float r = std::abs(capsule->radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float half = std::max(0.0f, 0.5f * std::abs(capsule->height) * scale[axis] - r);
      // The unit cylinder runs along y; turn it onto the capsule's axis.
      glm::mat4 along = placed;
      if (axis == 0) along = glm::rotate(along, glm::radians(90.0f), Vector3{0, 0, 1});
      if (axis == 2) along = glm::rotate(along, glm::radians(90.0f), Vector3{1, 0, 0});
      list.push_back({Solid::Kind::Cylinder, glm::scale(along, Vector3{r, 2.0f * half, r}), color});
      for (float end : {-half, half}) {
        list.push_back({Solid::Kind::Sphere, glm::scale(glm::translate(along, Vector3{0, end, 0}), Vector3{r}), color});
      }
    }
  }

  static Color colorOf(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    if (const auto* part = object.getComponent<kit::BodyPart>()) return partColor(*part);
    Color color{0.62f, 0.62f, 0.64f, 1};
    if (auto tagged = tagColor(object.tag())) {
      color = *tagged;
    } else if (collider.attachedRigidbody()) {
      color = {0.28f, 0.28f, 0.32f, 1};
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      // Level geometry: a wide slab whose top is the floor is ground; the rest concrete, each piece a
      // little lighter or darker so that neighbours stand apart.
      const Vector3 size = glm::abs(box->size) * glm::abs(object.transform().lossyScale());
      const float top = object.transform().transformPoint(box->center).y + size.y * 0.5f;
      if (size.x > 10.0f && size.z > 10.0f && std::abs(top) < 0.05f) {
        color = {0.30f, 0.36f, 0.28f, 1};
      } else {
        const auto shade = static_cast<float>(std::hash<std::string>{}(object.name()) % 7);
        color = scaled(color, 0.88f + 0.04f * shade);
      }
    }
    if (collider.isTrigger) color.a = tagColor(object.tag()) ? 0.3f : 0.08f;
    return color;
  }

  SceneView& view_;
  // Whose eye it is: the player the camera sits in, else what holds the camera (or the camera itself).
  static const Transform& viewerOf(const Transform& eye) {
    for (const Transform* t = &eye; t; t = t->parent()) {
      if (t->gameObject().getComponent<kit::PlayerCharacter>()) return *t;
    }
    return eye.parent() ? *eye.parent() : eye;
  }

  const Transform& viewer_;
};

}  // namespace

std::optional<Vector2> SceneView::project(Vector3 world, Vector2 size) const {
  const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
  if (clip.w <= kNear) return std::nullopt;
  const Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
  return Vector2{(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
}

std::optional<SceneView> gatherScene(const Engine& engine, float aspect, const WorldEffects& effects) {
  const Camera* camera = Camera::main(engine);
  if (!camera) return std::nullopt;
  SceneView view;
  const Transform& eye = camera->transform();
  view.eye = eye.position();
  view.view = glm::lookAtLH(view.eye, view.eye + eye.forward(), eye.up());
  view.projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, kNear, kFar);
  if (const Light* sun = engine.findFirstObjectOfType<Light>()) {
    view.towardsLight = -sun->transform().forward();
    view.lightColor = scaled(sun->color, sun->intensity);
  }
  view.towardsLight = glm::normalize(view.towardsLight);

  Gatherer gatherer(view, eye);
  for (const Transform* root : engine.rootTransforms()) gatherer.visit(root->gameObject());
  const double now = effects.now();
  for (const Flash& flash : effects.flashes()) {
    const auto age = static_cast<float>((now - flash.born) / std::max(1e-6, flash.until - flash.born));
    if (flash.blast) {
      gatherer.glow(flash.position, flash.radius * (0.3f + 0.7f * age), {1.0f, 0.55f, 0.15f, 0.85f * (1.0f - age)});
    } else {
      gatherer.glow(flash.position, flash.radius, {1.0f, 0.92f, 0.55f, 0.95f});
    }
  }
  return view;
}

}  // namespace iw::render
