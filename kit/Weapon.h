#pragma once
// One weapon of the kit: ammunition carried and its maximum, rounds loaded out of a clip, the time
// between shots, the reload time, ownership and selection flags, and the zoom. A shot is a ray cast
// from the weapon's aim point, scattered inside a cone around its forward direction that widens with
// each shot and narrows again while the weapon rests; the body part it hits takes the weapon's damage
// (ShotRay.h). The bought talents apply when the weapon starts.
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/DamageInfo.h"

namespace iw::kit {

class BodyPart;

class Weapon final : public Behaviour {
 public:
  int weaponNumber = 0;
  int ammo = 90;  // rounds carried besides those loaded
  int maxAmmo = 90;
  int bulletsPerClip = 30;
  int bulletsLeft = 30;         // rounds loaded
  float fireRate = 0.1f;        // seconds between shots
  float reloadTime = 2.0f;      // seconds of game time
  bool haveWeapon = false;      // owned in this match
  bool cycleSelect = true;      // reachable by cycling weapons
  bool nonReloadable = false;   // fires straight from `ammo` (grenades, launchers)
  bool firedByGame = false;     // the game fires it and spends its rounds (a launcher): "Fire" leaves it alone
  float zoomFOV = 0.0f;         // field of view while zoomed; 0: the weapon has no zoom
  float recoil = 0.3f;          // degrees the view climbs per shot
  float recoilRecovery = 6.0f;  // degrees a second the view settles back once the weapon rests
  // The cone shots scatter in, as half its angle in degrees: `spread` for a rested weapon, widening
  // by `spreadPerShot` with each shot up to `maxSpread` and narrowing by `spreadRecovery` a second.
  float spread = 0.0f;
  float spreadPerShot = 0.0f;
  float maxSpread = 0.0f;
  float spreadRecovery = 4.0f;
  float damage = 25.0f;
  float range = 150.0f;
  std::uint32_t hitMask = 0xffffffffu;
  Handle<GameObject> aimPoint;  // where shots start; the weapon's own object when empty
  ClipRef fireSound = nullptr;
  ClipRef reloadSound = nullptr;

  // Hooks the game fills in: a shot that hit (point, collider, whether it struck a body part).
  std::function<void(const RaycastHit&)> onHit;

  void start() override;

  // Fires one shot when it may (loaded, not reloading, the interval since the last shot passed),
  // its cone scaled by `spreadFactor` (the holder's stance: moving widens it, aiming narrows it).
  // Returns the hit, if any, of a shot that was fired.
  std::optional<RaycastHit> fire(bool fromPlayer = true, float spreadFactor = 1.0f);
  bool canFire() const;
  // The cone's half angle in degrees the next shot would scatter in, before the holder's factor.
  float currentSpread() const;
  // Game time since the last shot; very large before the first.
  double restedFor() const;
  bool reloading() const { return reloading_; }
  // Starts a reload when rounds are missing from the clip and some are carried.
  void reload();

  static void reflect(FieldList<Weapon>& f);

 private:
  Routine Reload();
  // Offers the match the player's hit on an enemy as the finishing shot; true when it took it.
  bool finishingShot(const BodyPart& part, Vector3 point);
  double lastShot_ = -1e9;
  float bloom_ = 0.0f;  // the widening of the cone as of the last shot
  bool reloading_ = false;
};

}  // namespace iw::kit
