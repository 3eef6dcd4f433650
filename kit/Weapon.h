#pragma once
// One weapon of the kit: ammunition carried and its maximum, rounds loaded out of a clip, the time
// between shots, the reload time, ownership and selection flags, and the zoom. A shot is a ray cast
// from the weapon's aim point along its forward direction; a fighter's body part that it hits takes
// the weapon's damage. The bought talents apply when the weapon starts.
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RaycastHit.h"
#include "kit/DamageInfo.h"

namespace iw::kit {

class BodyPart;

class Weapon : public Behaviour {
 public:
  int weaponNumber = 0;
  int ammo = 90;  // rounds carried besides those loaded
  int maxAmmo = 90;
  int bulletsPerClip = 30;
  int bulletsLeft = 30;        // rounds loaded
  float fireRate = 0.1f;       // seconds between shots
  float reloadTime = 2.0f;     // seconds of game time
  bool haveWeapon = false;     // owned in this match
  bool cycleSelect = true;     // reachable by cycling weapons
  bool nonReloadable = false;  // fires straight from `ammo` (grenades, launchers)
  bool firedByGame = false;    // the game fires it and spends its rounds (a launcher): "Fire" leaves it alone
  float zoomFOV = 0.0f;        // field of view while zoomed; 0: the weapon has no zoom
  float recoil = 0.3f;         // degrees the view climbs per shot
  float damage = 25.0f;
  float range = 150.0f;
  std::uint32_t hitMask = 0xffffffffu;
  Handle<GameObject> aimPoint;  // where shots start; the weapon's own object when empty
  ClipRef fireSound = nullptr;
  ClipRef reloadSound = nullptr;

  // Hooks the game fills in: a shot that hit (point, collider, whether it struck a body part).
  std::function<void(const RaycastHit&)> onHit;

  void start() override;

  // Fires one shot when it may (loaded, not reloading, the interval since the last shot passed).
  // Returns the hit, if any, of a shot that was fired.
  std::optional<RaycastHit> fire(bool fromPlayer = true);
  bool canFire() const;
  bool reloading() const { return reloading_; }
  // Starts a reload when rounds are missing from the clip and some are carried.
  void reload();

  static void reflect(FieldList<Weapon>& f);

 private:
  Routine Reload();
  // Offers the match the player's hit on an enemy as the finishing shot; true when it took it.
  bool finishingShot(const BodyPart& part, Vector3 point);
  double lastShot_ = -1e9;
  bool reloading_ = false;
};

}  // namespace iw::kit
