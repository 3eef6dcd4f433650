/*
 * Flattens the scene's object tree into the lists of a SceneView, so that drawing needs nothing
 * more from the engine. gatherScene sets up the camera and light first, then sends every root
 * object through a Gatherer, adds the flashes and blasts, and places the held gun last. An object
 * recognised as a marker, fighter, pickup, flag or explosive becomes a single figure and the walk
 * stops there; anything else contributes its colliders, playing effects and decals, and its
 * children are visited in turn. The Gatherer keeps references to the view, the viewer and the
 * map's look, so all three must outlive it.
 */
#include "render/WorldScene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/ParticleEffect.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/Decal.h"
#include "kit/Explosive.h"
#include "kit/HealthKitPickup.h"
#include "kit/PlayerCharacter.h"
#include "kit/Uniform.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"
#include "kit/WeaponPickup.h"
#include "render/Figures.h"

namespace iw::render {
namespace {

// The near distance is also the cut-off below which SceneView::project gives no screen position.
constexpr float kNear = 0.05f, kFar = 400.0f;
constexpr int kPlayerSide = 1;
constexpr std::string_view kMarkerTag = "Marker";
constexpr float kBeaconHeight = 14.0f;
const Color kBeaconColor{0.35f, 0.95f, 1.0f, 1};
constexpr double kMuzzleSeconds = 0.06, kKickSeconds = 0.12;

// The colour of tagged things that are drawn as plain shapes.
std::optional<Color> tagColor(std::string_view tag) {
  struct Entry {
    std::string_view tag;
    Color color;
  };
  static constexpr Entry kTable[] = {
      {"Usable", {0.70f, 0.45f, 0.90f, 1}},
      {"Door", {0.50f, 0.33f, 0.20f, 1}},
      {"Player", {0.25f, 0.45f, 0.85f, 1}},
  };
  for (const Entry& entry : kTable) {
    if (entry.tag == tag) return entry.color;
  }
  return std::nullopt;
}

// What a pickup gives, by its tag or its kit component; none for anything else.
std::optional<Figures::Pickup> pickupOf(const GameObject& object) {
  const std::string& tag = object.tag();
  if (tag == "pickuphealthkit") return Figures::Pickup::Health;
  if (tag == "pickupcoins") return Figures::Pickup::Coins;
  if (tag == "pickupbullets") return Figures::Pickup::Bullets;
  if (tag == "WeaponGift") return Figures::Pickup::Gift;
  // A "Usable" trigger counts as grenades unless it carries a WeaponPickup, which the last test
  // catches. A solid "Usable" object is no pickup here and ends up as a plain shape in its tag's
  // colour.
  if (tag == "Usable" && object.getComponent<Collider>() && object.getComponent<Collider>()->isTrigger &&
      !object.getComponent<kit::WeaponPickup>()) {
    return Figures::Pickup::Grenades;
  }
  if (object.getComponent<kit::HealthKitPickup>()) return Figures::Pickup::Medikit;
  if (object.getComponent<kit::WeaponPickup>()) return Figures::Pickup::Weapon;
  return std::nullopt;
}

// Alpha is kept and nothing is clamped, so a factor above 1 brightens.
Color scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// The colour a fighter's side wears: its uniform, else the player's side blue and the others red.
Color sideColor(const GameObject& fighter, const kit::CharacterDamage& damage) {
  if (const auto* uniform = fighter.getComponent<kit::Uniform>()) return uniform->color;
  return damage.side == kPlayerSide ? Color{0.22f, 0.42f, 0.90f, 1} : Color{0.80f, 0.22f, 0.18f, 1};
}

// Position and rotation only: the object's scale is left out, so figures keep their own size.
glm::mat4 placeOf(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

// Whose eye it is: the player the camera sits in, else what holds the camera (or the camera itself).
const Transform& viewerOf(const Transform& eye) {
  // The search starts at the camera itself and climbs, so the nearest PlayerCharacter wins.
  // Whatever is returned is skipped by the Gatherer together with all that hangs below it, the
  // fallback parent included.
  for (const Transform* t = &eye; t; t = t->parent()) {
    if (t->gameObject().getComponent<kit::PlayerCharacter>()) return *t;
  }
  return eye.parent() ? *eye.parent() : eye;
}

class Gatherer {
 public:
  Gatherer(SceneView& view, const Transform& eye, const MapLook& look, double time)
      : view_(view), viewer_(viewerOf(eye)), look_(look), time_(static_cast<float>(time)) {}

  void visit(const GameObject& object) {
    // Returning here leaves out the children too.
    if (!object.activeInHierarchy()) return;
    if (&object.transform() == &viewer_) return;  // the player's own body holds the eye
    if (object.tag() == kMarkerTag) {
      beacon(object);
      return;
    }
    // A fighter has its body parts below it. An object that is itself a BodyPart is excluded even
    // if it carries CharacterDamage, and one with damage but no parts is drawn from its colliders.
    if (const auto* damage = object.getComponent<kit::CharacterDamage>();
        damage && object.getComponentInChildren<kit::BodyPart>() && !object.getComponent<kit::BodyPart>()) {
      fighter(object, *damage);
      return;
    }
    if (auto kind = pickupOf(object)) {
      shadow(object.transform().position(), 0.45f);
      Figures(view_.solids).pickup(placeOf(object.transform()), *kind, time_ * 1.8f);
      return;
    }
    if (object.tag() == "Flag") {
      shadow(object.transform().position(), 0.5f);
      Figures(view_.solids).flag(placeOf(object.transform()), time_ * 3.0f);
      return;
    }
    if (object.getComponent<kit::Explosive>() && object.getComponent<Collider>()) {
      const Rigidbody* body = object.getComponent<Rigidbody>();
      Figures figures(view_.solids);
      // Gravity tells the two explosives apart: one that falls is a grenade, one without gravity
      // or without a body is a rocket.
      if (body && body->useGravity) {
        figures.grenade(placeOf(object.transform()));
      } else {
        // A rocket points where it flies. Near standstill the velocity has no usable direction and
        // normalising zero would give NaN, so the object's own forward is used.
        const Vector3 heading =
            body && glm::length(body->velocity) > 0.01f ? glm::normalize(body->velocity) : object.transform().forward();
        // lookAtLH maps world to view; its inverse places the figure at the position with its z
        // axis along the heading.
        figures.rocket(glm::inverse(
            glm::lookAtLH(object.transform().position(), object.transform().position() + heading, math::kUp)));
      }
      return;
    }
    for (const auto& component : object.components()) {
      if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
        // One object may hold several colliders, and each enabled 3D one gives its own shape.
        if (collider->enabled() && !collider->is2D) add(*collider);
      } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
        if (effect->isPlaying()) glow(object.transform().position(), 0.3f, {1.0f, 0.6f, 0.2f, 0.8f});
      } else if (dynamic_cast<const kit::Decal*>(component.get())) {
        // Decals are small cubes of fixed size, whatever the object's rotation and scale, and go
        // with the opaque solids.
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), object.transform().position()), Vector3{0.12f});
        view_.solids.push_back({Solid::Kind::Box, m, {0.08f, 0.08f, 0.08f, 1}});
      }
    }
    // Reached only by objects not recognised above, so a pickup or fighter nested under a plain
    // parent is still found.
    for (const Transform* child : object.transform().children()) visit(child->gameObject());
  }

  // Public because gatherScene adds the flashes and blasts through it. Glow 1 makes the shader
  // show the colour as given, neither lit nor hazed.
  void glow(Vector3 at, float radius, Color color) {
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), at), Vector3{radius});
    view_.translucent.push_back({Solid::Kind::Sphere, m, color, 1.0f});
  }

 private:
  void beacon(const GameObject& marker) {
    const Vector3 foot = marker.transform().position();
    view_.markers.push_back(foot);
    // Swings between 0 and 1 about every 1.57 seconds (2 pi / 4).
    const float pulse = 0.5f + 0.5f * std::sin(time_ * 4.0f);
    Figures(view_.translucent).beacon(glm::translate(glm::mat4(1.0f), foot), kBeaconHeight, kBeaconColor, pulse);
  }

  void fighter(const GameObject& object, const kit::CharacterDamage& damage) {
    const Transform& t = object.transform();
    // Upright whatever way the body leans: turned only about the vertical.
    Vector3 forward = t.forward();
    forward.y = 0.0f;
    // A body facing straight up or down has no horizontal heading left, so it falls back to the
    // world's forward instead of dividing by zero.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : math::kForward;
    glm::mat4 at = glm::inverse(glm::lookAtLH(t.position(), t.position() + forward, math::kUp));
    const bool fallen = damage.hitPoints <= 0.0f;
    Color side = sideColor(object, damage);
    float stride = 0.0f;
    if (const auto* controller = object.getComponent<CharacterController>()) {
      const Vector3 v = controller->velocity();
      // Only horizontal speed counts, so falling does not move the legs. The swing grows up to
      // speed 3.5 and stays full beyond: 1.75 gives 0.5.
      const float speed = std::min(1.0f, glm::length(Vector2{v.x, v.z}) / 3.5f);
      // The object's address shifts the phase, so that fighters do not step in unison; it stays
      // the same for as long as the object lives.
      const float phase = time_ * 9.0f + static_cast<float>(reinterpret_cast<std::uintptr_t>(&object) % 97);
      stride = speed * std::sin(phase);
    }
    if (fallen) {
      side = {0.35f, 0.35f, 0.35f, 1};
      stride = 0.0f;
      // Lifted a little, then tipped about x so that the figure's up points backwards and its
      // front faces the sky: it lies on its back.
      at = glm::rotate(glm::translate(at, {0, 0.15f, 0}), glm::radians(-90.0f), Vector3{1, 0, 0});
    } else {
      shadow(t.position(), 0.5f);
    }
    Figures figures(view_.solids);
    if (const auto* uniform = object.getComponent<kit::Uniform>(); uniform && uniform->monster) {
      figures.monster(at, side, stride);
    } else {
      figures.soldier(at, side, stride);
    }
  }

  // A soft dark patch on the ground under something standing there.
  void shadow(Vector3 foot, float radius) {
    // A sphere flattened to a thin disc and raised slightly above the foot. Black at alpha 0.35
    // darkens what lies under it by about a third.
    const glm::mat4 m =
        glm::scale(glm::translate(glm::mat4(1.0f), foot + Vector3{0, 0.02f, 0}), Vector3{radius, 0.01f, radius});
    view_.translucent.push_back({Solid::Kind::Sphere, m, {0.0f, 0.0f, 0.0f, 0.35f}, 1.0f});
  }

  void add(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    // Triggers are places, not things: nothing of them is seen (objectives show their beacons).
    if (collider.isTrigger || object.transform().isChildOf(viewer_)) return;
    // Stays Plain unless colorOf finds the collider to be level geometry.
    Solid::Surface surface = Solid::Surface::Plain;
    const Color color = colorOf(collider, surface);
    const Transform& t = object.transform();
    // Mirrored objects have negative scales; absolute values keep the sizes below positive.
    const Vector3 scale = glm::abs(t.lossyScale());
    const glm::mat4 placed =
        glm::translate(glm::mat4(1.0f), t.transformPoint(collider.center)) * glm::mat4_cast(t.rotation());
    auto& list = view_.solids;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      list.push_back({Solid::Kind::Box, glm::scale(placed, glm::abs(box->size) * scale), color, 0.0f, surface});
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
      // The largest axis sets the radius, so the sphere stays round under uneven scale: radius 0.5
      // at scale (1, 2, 1) gives 1.
      const float r = std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
      list.push_back({Solid::Kind::Sphere, glm::scale(placed, Vector3{r}), color});
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
      const int axis = static_cast<int>(capsule->direction);
      // The radius takes the larger scale of the two axes across the capsule; the one along it
      // affects only the height.
      const float r = std::abs(capsule->radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      // Half the straight part between the caps. Height 2 and radius 0.5 at scale 1 give 0.5: a
      // cylinder 1 long with spheres centred at -0.5 and 0.5, reaching 1 each way. A capsule
      // shorter than its two caps gives 0 and shrinks to a sphere.
      const float half = std::max(0.0f, 0.5f * std::abs(capsule->height) * scale[axis] - r);
      // The unit cylinder runs along y; turn it onto the capsule's axis.
      glm::mat4 along = placed;
      // Which way the turn goes does not matter, as the capsule is the same at both ends.
      if (axis == 0) along = glm::rotate(along, glm::radians(90.0f), Vector3{0, 0, 1});
      if (axis == 2) along = glm::rotate(along, glm::radians(90.0f), Vector3{1, 0, 0});
      list.push_back({Solid::Kind::Cylinder, glm::scale(along, Vector3{r, 2.0f * half, r}), color});
      for (float end : {-half, half}) {
        list.push_back({Solid::Kind::Sphere, glm::scale(glm::translate(along, Vector3{0, end, 0}), Vector3{r}), color});
      }
    }
  }

  Color colorOf(const Collider& collider, Solid::Surface& surface) const {
    const GameObject& object = collider.gameObject();
    // The order decides: a tag's colour wins over everything, then anything with a rigidbody is
    // dark grey, then other non-box shapes are light grey. These returns leave `surface`
    // untouched.
    if (auto tagged = tagColor(object.tag())) return *tagged;
    if (collider.attachedRigidbody()) return {0.28f, 0.28f, 0.32f, 1};
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (!box) return {0.62f, 0.62f, 0.64f, 1};
    // Level geometry: a wide slab whose top is the floor is ground, the blocks tagged "Cover" are
    // cover, the rest walls; each piece a little lighter or darker so that neighbours stand apart.
    const Vector3 size = glm::abs(box->size) * glm::abs(object.transform().lossyScale());
    // For example, a box 20 x 1 x 20 centred at height -0.5 has its top at 0 and is ground; the
    // same slab at height 3 is a wall, or cover if tagged so.
    const float top = object.transform().transformPoint(box->center).y + size.y * 0.5f;
    if (size.x > 10.0f && size.z > 10.0f && std::abs(top) < 0.05f) {
      surface = Solid::Surface::Ground;
      return look_.ground;
    }
    // Hashing the name keeps a piece's shade steady from frame to frame. The remainder 0 to 6
    // gives factors from 0.9 to 1.098.
    const auto shade = static_cast<float>(std::hash<std::string>{}(object.name()) % 7);
    surface = object.tag() == "Cover" ? Solid::Surface::Cover : Solid::Surface::Wall;
    return scaled(surface == Solid::Surface::Cover ? look_.cover : look_.wall, 0.9f + 0.033f * shade);
  }

  SceneView& view_;
  const Transform& viewer_;
  const MapLook& look_;
  float time_;
};

// The gun of the weapon in the player's hands, at the bottom right of the view: it kicks back and
// up with each shot, flashes at its muzzle, and dips while it reloads.
void holdGun(SceneView& view, const Transform& eye, const WorldEffects& effects) {
  const Transform& viewer = viewerOf(eye);
  const auto* player = viewer.gameObject().getComponent<kit::PlayerCharacter>();
  // No gun is shown when the viewer is not a player, is dead, or has no inventory or current
  // weapon.
  const kit::Weapon* weapon = player && !player->dead() && player->inventory ? player->inventory->current() : nullptr;
  if (!weapon) return;
  const GunClass kind = gunClassOf(weapon->weaponNumber);
  const double since = effects.now() - effects.playerShotAt();
  // Falls evenly from 1 at the shot to 0 after 0.12 seconds: 0.03 seconds in, it is 0.75.
  const auto kick = static_cast<float>(std::max(0.0, 1.0 - since / kKickSeconds));
  const float dip = weapon->reloading() ? 1.0f : 0.0f;
  glm::mat4 at = placeOf(eye);
  // Each step works in the frame left by the one before, starting from the eye's: x right, y up, z
  // forward. Reordering them would move the gun.
  at = glm::translate(at, {0.2f, -0.24f - 0.12f * dip, 0.5f - 0.05f * kick});
  // A negative angle raises the muzzle for the kick, a positive one lowers it for the reload.
  at = glm::rotate(at, glm::radians(-7.0f * kick + 25.0f * dip), Vector3{1, 0, 0});
  at = glm::rotate(at, glm::radians(-4.0f - 30.0f * dip), Vector3{0, 0, 1});
  // Cancels most of the offset to the right and below, bringing the gun close to the middle of the
  // view.
  if (player->zoomed) at = glm::translate(at, {-0.2f, 0.18f, 0.0f});
  Figures(view.held).gun(at, kind);
  if (since < kMuzzleSeconds && kind != GunClass::Grenade) {
    const Vector3 muzzle = Figures::muzzleOf(kind);
    const glm::mat4 flash = glm::translate(at, muzzle + Vector3{0, 0, 0.05f});
    view.held.push_back({Solid::Kind::Sphere, glm::scale(flash, {0.03f, 0.03f, 0.05f}), {1.0f, 0.95f, 0.7f, 1}, 1.0f});
    // Two thin bars at 45 and 135 degrees cross into a star round the flash.
    for (float degrees : {0.0f, 90.0f}) {
      const glm::mat4 star = glm::rotate(flash, glm::radians(degrees + 45.0f), Vector3{0, 0, 1});
      view.held.push_back({Solid::Kind::Box, glm::scale(star, {0.09f, 0.012f, 0.01f}), {1.0f, 0.8f, 0.3f, 1}, 1.0f});
    }
  }
}

}  // namespace

std::optional<Vector2> SceneView::project(Vector3 world, Vector2 size) const {
  const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
  // In this projection clip.w is the depth along the view direction, so the test rejects points
  // behind the eye and keeps the divisions below away from zero.
  if (clip.w <= kNear) return std::nullopt;
  const Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
  // The y axis is flipped because screen rows count downwards: on 800 x 600, (0.5, 0.5) lands at
  // (600, 150).
  return Vector2{(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
}

std::optional<SceneView> gatherScene(const Engine& engine, float aspect, const WorldEffects& effects) {
  const Camera* camera = Camera::main(engine);
  if (!camera) return std::nullopt;
  SceneView view;
  const Transform& eye = camera->transform();
  view.eye = eye.position();
  view.view = glm::lookAtLH(view.eye, view.eye + eye.forward(), eye.up());
  // The NO variant maps depth to -1 to 1, the clip range OpenGL uses by default.
  view.projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, kNear, kFar);
  const MapLook& look = mapLook(engine.activeScene().name);
  // Only the address is kept, so the look must outlive the view.
  view.look = &look;
  view.towardsLight = look.towardsSun;
  // The scene's light gives only its intensity, 1 if there is none; direction and colour come from
  // the map's look.
  const Light* sun = engine.findFirstObjectOfType<Light>();
  view.lightColor = scaled(look.sunColor, sun ? sun->intensity : 1.0f);

  Gatherer gatherer(view, eye, look, engine.time().time);
  for (const Transform* root : engine.rootTransforms()) gatherer.visit(root->gameObject());
  const double now = effects.now();
  for (const Flash& flash : effects.flashes()) {
    // Share of the flash's life gone by, from 0 to 1; the lower bound keeps a flash of no duration
    // from dividing by zero.
    const auto age = static_cast<float>((now - flash.born) / std::max(1e-6, flash.until - flash.born));
    if (flash.blast) {
      // A blast swells and fades: with radius 2, halfway through its life, it is 1.3 wide in
      // radius at alpha 0.425.
      gatherer.glow(flash.position, flash.radius * (0.3f + 0.7f * age), {1.0f, 0.55f, 0.15f, 0.85f * (1.0f - age)});
    } else {
      gatherer.glow(flash.position, flash.radius, {1.0f, 0.92f, 0.55f, 0.95f});
    }
  }
  holdGun(view, eye, effects);
  return view;
}

}  // namespace iw::render
