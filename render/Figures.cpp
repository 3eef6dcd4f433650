/*
 * Builds each figure as a run of solids: a public method places its parts in a local frame, and
 * box, ball and rod append one Solid apiece, its matrix being that frame with the part's offset
 * and size applied. Moving parts come from chained matrices, so a boot or claw rebuilds the matrix
 * of the limb it ends. Nothing here empties the target vector, so calls add up until its owner
 * clears it, and it must outlive the Figures object. No pose is remembered between calls; stride,
 * spin, wave and pulse carry it in.
 */
#include "render/Figures.h"

#include <glm/gtc/matrix_transform.hpp>

namespace iw::render {
namespace {

const Color kSkin{0.86f, 0.68f, 0.54f, 1};
const Color kMetal{0.2f, 0.2f, 0.22f, 1};
const Color kPolymer{0.22f, 0.22f, 0.20f, 1};
const Color kWood{0.46f, 0.28f, 0.14f, 1};
const Color kOlive{0.32f, 0.36f, 0.20f, 1};
const Color kBrass{0.85f, 0.66f, 0.25f, 1};
const Color kGold{1.00f, 0.80f, 0.18f, 1};
const Color kWhite{0.92f, 0.92f, 0.90f, 1};
const Color kRed{0.80f, 0.12f, 0.10f, 1};

// Alpha is kept, so darkening a colour does not make it more transparent. Nothing is clamped: a
// factor above 1 can push a channel past 1.
Color shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Color blend(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The rotation multiplies on the right, so it happens inside the frame `at`, about that frame's
// own origin. To turn about a joint, translate to the joint first and then call this.
glm::mat4 turned(const glm::mat4& at, float degrees, Vector3 axis) {
  return glm::rotate(at, glm::radians(degrees), axis);
}

}  // namespace

GunClass gunClassOf(int weaponNumber) {
  // The catalogue's order: pistols, a scout rifle, a carbine, a shotgun, a grenade launcher, rifles,
  // a pulse rifle, a heavy machine gun, three sub-machine guns, a slug gun, a minigun, two long
  // rifles and a bazooka; then the two rifles found on the ground and the grenades.
  static constexpr GunClass kClasses[] = {
      GunClass::Pistol,  GunClass::Pistol,  GunClass::Rifle, GunClass::Rifle,  GunClass::Shotgun, GunClass::Launcher,
      GunClass::Rifle,   GunClass::Rifle,   GunClass::Rifle, GunClass::Heavy,  GunClass::Smg,     GunClass::Smg,
      GunClass::Smg,     GunClass::Shotgun, GunClass::Heavy, GunClass::Sniper, GunClass::Sniper,  GunClass::Launcher,
      GunClass::Grenade, GunClass::Rifle,   GunClass::Rifle};
  // Numbers outside the table, such as -1 or 21, take the rifle's shape instead of reading past
  // the 21 entries. The index is the slot number, so 4 gives Shotgun and 15 gives Sniper, and
  // reordering the catalogue means reordering the table.
  if (weaponNumber < 0 || weaponNumber >= static_cast<int>(std::size(kClasses))) return GunClass::Rifle;
  return kClasses[weaponNumber];
}

void Figures::box(const glm::mat4& at, Vector3 centre, Vector3 size, Color color, float glow) {
  // The shape is scaled before it is moved, so `centre` stays in the frame's units; with the two
  // swapped, `size` would stretch the offset too.
  out_.push_back({Solid::Kind::Box, glm::scale(glm::translate(at, centre), size), color, glow});
}

void Figures::ball(const glm::mat4& at, Vector3 centre, Vector3 radii, Color color, float glow) {
  out_.push_back({Solid::Kind::Sphere, glm::scale(glm::translate(at, centre), radii), color, glow});
}

void Figures::rod(const glm::mat4& at, Vector3 centre, float radius, float length, Color color, float glow) {
  // The radius scales x and z alike and the length scales y, which keeps the cylinder round and
  // its axis on the frame's y.
  out_.push_back(
      {Solid::Kind::Cylinder, glm::scale(glm::translate(at, centre), {radius, length, radius}), color, glow});
}

void Figures::limb(const glm::mat4& at, Vector3 joint, Vector3 size, float degrees, Color color) {
  const glm::mat4 swung = turned(glm::translate(at, joint), degrees, {1, 0, 0});
  // The box's centre lies half its height below the joint, so its top stays on the joint at any
  // angle. A positive angle carries the lower end back towards -z, a negative one forward.
  box(swung, {0, -size.y / 2, 0}, size, color);
}

void Figures::soldier(const glm::mat4& at, Color side, float stride) {
  const Color cloth = shade(side, 0.9f), trousers = blend(shade(side, 0.55f), kOlive, 0.35f);
  const Color vest = blend(shade(side, 0.6f), kOlive, 0.45f), helmet = shade(side, 0.55f);
  for (float s : {-1.0f, 1.0f}) {
    // `s` is the side, -1 or 1, and also the sign of the swing, so the legs move in opposite
    // directions. At stride 1 the leg at +x is 28 degrees back and the other 28 degrees forward.
    limb(at, {s * 0.11f, 0.82f, 0}, {0.17f, 0.74f, 0.2f}, s * stride * 28.0f, trousers);
    // The boot goes with its leg.
    const glm::mat4 leg = turned(glm::translate(at, {s * 0.11f, 0.82f, 0}), s * stride * 28.0f, {1, 0, 0});
    // Measured down from the hip at 0.82, the boot spans 0.72 to 0.82, so at stride 0 its sole
    // rests at height 0. Hip height, leg length and this offset have to change together.
    box(leg, {0, -0.77f, 0.04f}, {0.19f, 0.1f, 0.28f}, kMetal);
  }
  box(at, {0, 1.12f, 0}, {0.46f, 0.58f, 0.26f}, cloth);
  // The vest and the belt are a little wider and deeper than the torso, so their sides stand clear
  // of its faces; faces in one plane would flicker.
  box(at, {0, 1.18f, 0.01f}, {0.5f, 0.36f, 0.31f}, vest);
  box(at, {0, 0.86f, 0}, {0.47f, 0.07f, 0.28f}, kPolymer);
  // Both arms reach forward to the gun, swinging a little with the walk.
  for (float s : {-1.0f, 1.0f}) limb(at, {s * 0.3f, 1.36f, 0}, {0.12f, 0.5f, 0.13f}, -70.0f + s * stride * 6.0f, cloth);
  // At -70 degrees the 0.5 long arms end near height 1.19 and 0.47 forward, beside the gun. The
  // 1.3 scale applies to the muzzle as well: the rifle's z of 0.62 lands at 0.28 + 1.3 * 0.62 =
  // 1.086 in the soldier's frame.
  gun(glm::scale(glm::translate(at, {0.1f, 1.2f, 0.28f}), Vector3{1.3f}), GunClass::Rifle);
  box(at, {0, 1.62f, 0.01f}, {0.23f, 0.25f, 0.23f}, kSkin);
  box(at, {0, 1.77f, 0}, {0.3f, 0.11f, 0.32f}, helmet);
  box(at, {0, 1.64f, 0.125f}, {0.19f, 0.05f, 0.02f}, kMetal);
}

void Figures::monster(const glm::mat4& at, Color side, float stride) {
  const Color hide = blend(shade(side, 0.7f), Color{0.30f, 0.34f, 0.16f, 1}, 0.45f);
  const Color dark = shade(hide, 0.6f);
  for (float s : {-1.0f, 1.0f}) limb(at, {s * 0.19f, 0.72f, 0}, {0.25f, 0.72f, 0.27f}, s * stride * 34.0f, dark);
  // Hunched: the body leans forward from the hips, a hump over the shoulders.
  const glm::mat4 body = turned(glm::translate(at, {0, 0.7f, 0}), 28.0f, {1, 0, 0});
  // The torso and hump lean because they are placed in `body`. The head, jaw and arms are placed
  // in the upright `at`, so they don't follow when the lean is changed.
  box(body, {0, 0.42f, 0}, {0.72f, 0.86f, 0.46f}, hide);
  ball(body, {0, 0.78f, -0.1f}, {0.36f, 0.22f, 0.28f}, dark);
  box(at, {0, 1.6f, 0.16f}, {0.38f, 0.32f, 0.4f}, hide);
  box(at, {0, 1.47f, 0.22f}, {0.32f, 0.1f, 0.34f}, dark);
  for (float s : {-1.0f, 1.0f}) {
    // The head's front face is at z 0.36 and the eyes reach 0.375, which keeps them visible in
    // front of it.
    box(at, {s * 0.09f, 1.66f, 0.365f}, {0.07f, 0.05f, 0.02f}, {1.0f, 0.85f, 0.2f, 1}, 1.0f);
    // Long arms hang forward to the knees, claws at their ends.
    const float swing = -30.0f - s * stride * 30.0f;
    // For a stride from -1 to 1 the angle runs from 0 to -60 degrees, so the arm never goes behind
    // the shoulder. At stride 1 the arm at +x is fully forward while the leg on that side is back.
    limb(at, {s * 0.45f, 1.38f, 0.2f}, {0.19f, 0.92f, 0.21f}, swing, hide);
    const glm::mat4 arm = turned(glm::translate(at, {s * 0.45f, 1.38f, 0.2f}), swing, {1, 0, 0});
    box(arm, {0, -0.98f, 0.04f}, {0.2f, 0.1f, 0.14f}, {0.85f, 0.82f, 0.7f, 1});
  }
}

// The points are in the gun's own unscaled frame and repeat the barrel ends that `gun` builds,
// such as 0.4 for Smg and 0.92 for Sniper. Lengthening a barrel there needs the same change here.
Vector3 Figures::muzzleOf(GunClass kind) {
  switch (kind) {
    case GunClass::Pistol:
      return {0, 0.05f, 0.2f};
    case GunClass::Smg:
      return {0, 0.05f, 0.4f};
    case GunClass::Rifle:
      return {0, 0.05f, 0.62f};
    case GunClass::Shotgun:
      return {0, 0.05f, 0.74f};
    case GunClass::Heavy:
      return {0, 0.04f, 0.72f};
    case GunClass::Sniper:
      return {0, 0.05f, 0.92f};
    case GunClass::Launcher:
      return {0, 0.06f, 0.62f};
    case GunClass::Grenade:
      break;
  }
  // A grenade has no barrel, so its point is the centre of the ball drawn for it in `gun`.
  return {0, 0, 0.05f};
}

void Figures::gun(const glm::mat4& at, GunClass kind) {
  // Barrels lie along z: the unit cylinder stands along y.
  const glm::mat4 along = turned(at, 90.0f, {1, 0, 0});
  // `from` and `to` are the z of the barrel's ends and `y` its height. The Rifle's 0.36 to 0.62
  // becomes a rod centred at 0.49 and 0.26 long.
  const auto barrel = [this, &along](float y, float from, float to, float radius, Color color) {
    // In the turned frame local z is -y.
    rod(along, {0, (from + to) / 2, -y}, radius, to - from, color);
  };
  switch (kind) {
    case GunClass::Pistol:
      box(at, {0, 0.05f, 0.08f}, {0.045f, 0.05f, 0.22f}, kMetal);
      box(at, {0, -0.03f, 0.0f}, {0.04f, 0.12f, 0.055f}, kPolymer);
      break;
    case GunClass::Smg:
      box(at, {0, 0.04f, 0.12f}, {0.06f, 0.08f, 0.3f}, kMetal);
      box(at, {0, -0.08f, 0.16f}, {0.035f, 0.16f, 0.05f}, kPolymer);
      box(at, {0, -0.04f, 0.0f}, {0.04f, 0.1f, 0.05f}, kPolymer);
      barrel(0.045f, 0.27f, 0.4f, 0.013f, kMetal);
      break;
    case GunClass::Rifle:
      box(at, {0, 0.04f, 0.16f}, {0.06f, 0.09f, 0.4f}, kMetal);
      box(at, {0, 0.0f, -0.13f}, {0.05f, 0.1f, 0.22f}, kPolymer);
      box(at, {0, -0.09f, 0.2f}, {0.045f, 0.16f, 0.07f}, kPolymer);
      box(at, {0, 0.1f, 0.1f}, {0.025f, 0.035f, 0.08f}, kMetal);
      box(at, {0, 0.03f, 0.4f}, {0.055f, 0.06f, 0.12f}, kOlive);
      barrel(0.045f, 0.36f, 0.62f, 0.013f, kMetal);
      break;
    case GunClass::Shotgun:
      box(at, {0, 0.03f, 0.12f}, {0.06f, 0.09f, 0.26f}, kMetal);
      box(at, {0, -0.01f, -0.14f}, {0.05f, 0.11f, 0.26f}, kWood);
      box(at, {0, 0.0f, 0.44f}, {0.06f, 0.055f, 0.2f}, kWood);
      barrel(0.055f, 0.24f, 0.74f, 0.022f, kMetal);
      break;
    case GunClass::Heavy:
      box(at, {0, 0.03f, 0.16f}, {0.11f, 0.13f, 0.44f}, kMetal);
      box(at, {0.09f, -0.04f, 0.14f}, {0.1f, 0.14f, 0.16f}, kOlive);
      for (float x : {-0.025f, 0.0f, 0.025f}) {
        // Calls `rod` directly because `barrel` has no sideways offset. In the turned frame 0.55
        // is the distance along the gun and -0.04 means height 0.04; the rods end at 0.55 + 0.17 =
        // 0.72, the z in `muzzleOf`.
        rod(along, {x, 0.55f, -0.04f}, 0.012f, 0.34f, kMetal);
      }
      box(at, {0, -0.05f, -0.04f}, {0.045f, 0.12f, 0.06f}, kPolymer);
      break;
    case GunClass::Sniper:
      box(at, {0, 0.04f, 0.14f}, {0.055f, 0.08f, 0.42f}, kOlive);
      box(at, {0, 0.0f, -0.16f}, {0.05f, 0.12f, 0.26f}, kOlive);
      barrel(0.11f, 0.0f, 0.3f, 0.026f, kMetal);
      barrel(0.045f, 0.35f, 0.92f, 0.011f, kMetal);
      box(at, {0, -0.05f, 0.0f}, {0.04f, 0.1f, 0.05f}, kPolymer);
      break;
    case GunClass::Launcher:
      barrel(0.06f, -0.34f, 0.62f, 0.07f, kOlive);
      box(at, {0, -0.04f, 0.0f}, {0.04f, 0.12f, 0.06f}, kPolymer);
      box(at, {0, 0.14f, 0.05f}, {0.03f, 0.05f, 0.08f}, kMetal);
      break;
    case GunClass::Grenade:
      ball(at, {0, 0.0f, 0.05f}, Vector3{0.045f, 0.055f, 0.045f}, kOlive);
      box(at, {0.02f, 0.05f, 0.05f}, {0.012f, 0.05f, 0.02f}, kMetal);
      break;
  }
}

void Figures::pickup(const glm::mat4& at, Pickup kind, float spin) {
  // Two rises to each full turn, so a spin wrapped at a whole turn does not make the pickup jump.
  // The base floats between 0.19 and 0.31 above the ground.
  const float bob = 0.06f * std::sin(spin * 2.0f);
  const glm::mat4 held = turned(glm::translate(at, {0, 0.25f + bob, 0}), glm::degrees(spin), {0, 1, 0});
  switch (kind) {
    case Pickup::Health:
    case Pickup::Medikit: {
      const Color bag = kind == Pickup::Health ? kWhite : kRed, cross = kind == Pickup::Health ? kRed : kWhite;
      box(held, {0, 0.18f, 0}, {0.5f, 0.34f, 0.34f}, bag);
      // The bag's top is at 0.35 and its front at 0.17; the crosses are sunk partly into those
      // faces and stand out slightly, so they neither float nor share a plane with the bag.
      box(held, {0, 0.355f, 0}, {0.3f, 0.02f, 0.09f}, cross, 0.4f);
      box(held, {0, 0.355f, 0}, {0.09f, 0.02f, 0.3f}, cross, 0.4f);
      box(held, {0, 0.18f, 0.171f}, {0.24f, 0.07f, 0.01f}, cross, 0.4f);
      box(held, {0, 0.18f, 0.171f}, {0.07f, 0.24f, 0.01f}, cross, 0.4f);
      break;
    }
    case Pickup::Coins: {
      // Stands the coin on edge: the rod's axis now points along z, and local z is downwards, so
      // -0.45 raises the centre by 0.45.
      const glm::mat4 face = turned(held, 90.0f, {1, 0, 0});
      rod(face, {0, 0, -0.45f}, 0.3f, 0.07f, kGold, 0.35f);
      // The inner disc is 0.01 thicker than the outer one, so it shows as a raised face on both
      // sides.
      rod(face, {0, 0, -0.45f}, 0.2f, 0.08f, shade(kGold, 0.8f), 0.35f);
      break;
    }
    case Pickup::Bullets:
      box(held, {0, 0.14f, 0}, {0.6f, 0.28f, 0.34f}, kOlive);
      box(held, {0, 0.2f, 0.171f}, {0.4f, 0.06f, 0.01f}, kBrass, 0.3f);
      for (float x : {-0.18f, -0.06f, 0.06f, 0.18f}) rod(held, {x, 0.36f, 0}, 0.03f, 0.16f, kBrass, 0.3f);
      break;
    case Pickup::Grenades:
      box(held, {0, 0.14f, 0}, {0.6f, 0.28f, 0.4f}, kWood);
      for (float x : {-0.13f, 0.13f}) grenade(glm::translate(held, {x, 0.37f, 0}));
      break;
    case Pickup::Weapon:
      gun(glm::scale(turned(glm::translate(held, {0, 0.25f, -0.3f}), 90.0f, {0, 1, 0}), Vector3{1.6f}),
          GunClass::Rifle);
      break;
    case Pickup::Gift: {
      const Color wrap{0.62f, 0.18f, 0.62f, 1};
      box(held, {0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, wrap);
      // The ribbons are 0.62 across against the box's 0.6, so they stand 0.01 proud of its faces.
      box(held, {0, 0.3f, 0}, {0.62f, 0.62f, 0.12f}, kGold, 0.3f);
      box(held, {0, 0.3f, 0}, {0.12f, 0.62f, 0.62f}, kGold, 0.3f);
      ball(held, {0, 0.66f, 0}, {0.16f, 0.08f, 0.1f}, kGold, 0.3f);
      break;
    }
  }
}

void Figures::flag(const glm::mat4& at, float wave) {
  box(at, {0, 0.06f, 0}, {0.7f, 0.12f, 0.7f}, kPolymer);
  rod(at, {0, 1.6f, 0}, 0.045f, 3.2f, {0.75f, 0.75f, 0.78f, 1});
  ball(at, {0, 3.22f, 0}, Vector3{0.08f}, kGold, 0.5f);
  // The pivot is on the pole's axis, so the cloth swings up to 12 degrees either way without
  // leaving the pole; its inner edge, 0.025 out, stays hidden inside the 0.045 radius.
  const glm::mat4 cloth = turned(glm::translate(at, {0, 2.8f, 0}), 12.0f * std::sin(wave), {0, 1, 0});
  box(cloth, {0.5f, 0, 0}, {0.95f, 0.6f, 0.03f}, kGold, 0.25f);
  box(cloth, {0.5f, 0, 0.02f}, {0.35f, 0.3f, 0.01f}, kRed, 0.25f);
}

void Figures::grenade(const glm::mat4& at) {
  ball(at, {0, 0, 0}, {0.085f, 0.1f, 0.085f}, kOlive);
  box(at, {0.03f, 0.1f, 0}, {0.02f, 0.07f, 0.04f}, kMetal);
  rod(at, {0, 0.11f, 0}, 0.03f, 0.04f, kMetal);
}

void Figures::rocket(const glm::mat4& at) {
  const glm::mat4 along = turned(at, 90.0f, {1, 0, 0});
  // The origin is the middle of the body, not its foot. The body ends at z 0.275 and -0.275, and
  // the nose and the glowing tail overlap those ends so that no gap shows.
  rod(along, {0, 0, 0}, 0.07f, 0.55f, kOlive);
  ball(at, {0, 0, 0.28f}, {0.07f, 0.07f, 0.14f}, kRed);
  ball(at, {0, 0, -0.35f}, {0.09f, 0.09f, 0.18f}, {1.0f, 0.7f, 0.25f, 1}, 1.0f);
}

void Figures::beacon(const glm::mat4& at, float height, Color color, float pulse) {
  Color shaft = color, core = color;
  // The given colour's alpha is replaced: the shaft goes from 0.22 to 0.32 with the pulse, while
  // the core keeps 0.55.
  shaft.a = 0.22f + 0.1f * pulse;
  core.a = 0.55f;
  rod(at, {0, height / 2, 0}, 0.5f + 0.1f * pulse, height, shaft, 1.0f);
  rod(at, {0, height / 2, 0}, 0.12f, height, core, 1.0f);
  ball(at, {0, 0.05f, 0}, {1.3f + 0.3f * pulse, 0.05f, 1.3f + 0.3f * pulse}, shaft, 1.0f);
  ball(at, {0, height, 0}, Vector3{0.35f + 0.1f * pulse}, core, 1.0f);
}

}  // namespace iw::render
