#pragma once
// The things of the world built out of unit shapes by our own code, each in a local frame with its
// foot at the origin, facing +z, y up: soldiers (boots, legs, torso and vest, arms holding a gun,
// head and helmet) in their side's colour; monsters, hunched and long-armed with glowing eyes, in a
// hide of their side's colour; a gun for each class of weapon; the pickups by what they give, the
// flag, a grenade, a rocket, and the beacon over the player's next objective.
#include <string_view>
#include <vector>

#include "render/Solid.h"

namespace iw::render {

// The classes of gun, told apart by their shape.
enum class GunClass { Pistol, Smg, Rifle, Shotgun, Heavy, Sniper, Launcher, Grenade };
// The class of the weapon with the catalogue's number (and the ground weapons and grenades after it).
GunClass gunClassOf(int weaponNumber);

class Figures {
 public:
  explicit Figures(std::vector<Solid>& out) : out_(out) {}

  // `stride` (-1 to 1) swings the legs and arms of a walking figure.
  void soldier(const glm::mat4& at, Color side, float stride);
  void monster(const glm::mat4& at, Color side, float stride);
  // A gun with its grip at the origin and its barrel along +z; its muzzle is at `muzzleOf(kind)`.
  void gun(const glm::mat4& at, GunClass kind);
  static Vector3 muzzleOf(GunClass kind);
  // What a pickup looks like by what it gives; `spin` turns it about its upright axis (radians).
  enum class Pickup { Health, Medikit, Coins, Bullets, Grenades, Weapon, Gift };
  void pickup(const glm::mat4& at, Pickup kind, float spin);
  void flag(const glm::mat4& at, float wave);
  void grenade(const glm::mat4& at);
  void rocket(const glm::mat4& at);
  // A tall shaft of light `height` high with a ring at its foot; `pulse` 0 to 1 breathes it.
  void beacon(const glm::mat4& at, float height, Color color, float pulse);

 private:
  void box(const glm::mat4& at, Vector3 centre, Vector3 size, Color color, float glow = 0.0f);
  void ball(const glm::mat4& at, Vector3 centre, Vector3 radii, Color color, float glow = 0.0f);
  // A cylinder standing along the local y axis.
  void rod(const glm::mat4& at, Vector3 centre, float radius, float length, Color color, float glow = 0.0f);
  // A limb of `size` hanging from `joint`, swung by `degrees` about the x axis.
  void limb(const glm::mat4& at, Vector3 joint, Vector3 size, float degrees, Color color);

  std::vector<Solid>& out_;
};

}  // namespace iw::render
