#pragma once
// What every pickup shares, the kit's own (weapon, health kit) and the game's: it belongs to the
// kit's object pool when objectPoolIndex is not 0; removing it first frees the pooled bullet marks
// and arrows stuck in it (freePooledObjects), then hands it back to the pool or destroys it, once
// (a use and a timed removal in the same frame remove it only once; taking it from the pool again
// makes it usable anew). A dropped pickup's timed removal waits in game time, so slow motion
// stretches it and a pause holds it. Button-driven pickups offer their pickup button while the
// player stands inside them, and tell the match (MatchReports.h) of the offer and of their messages.
//
// Subclasses that override onEnable or onDisable call these.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class PlayerCharacter;

// Which pickup of a fighter's drop has its timed removal started (DeathDrop.h).
enum class DropKind { WeaponPickup = 0, HealthKitPickup = 1, AmmoPickup = 2, CoinPickup = 3 };

class KitPickup : public Behaviour {
 public:
  int objectPoolIndex = 0;  // the pool registration the pickup came from; 0: not pooled
  ClipRef pickupSound = nullptr;
  Handle<GameObject> pickupButton;  // shown while the player stands inside a button-driven pickup
  double startTime = 0.0;           // game time at which the timed removal began

  virtual DropKind dropKind() const = 0;

  // Removes the pickup once the game time is past now + waitTime; start it on this pickup.
  Routine DestroyWeapon(float waitTime);
  void removePickup();
  bool removed() const { return removed_; }
  bool playerIsInside() const { return offered_; }

  void onEnable() override { removed_ = false; }
  void onDisable() override { offer(false); }

  template <class T>
  static void reflectPickup(FieldList<T>& f) {
    f.template field<int>("objectPoolIndex", &KitPickup::objectPoolIndex)
        .template field<ClipRef>("pickupSound", &KitPickup::pickupSound)
        .template field<Handle<GameObject>>("pickupButton", &KitPickup::pickupButton);
  }

 protected:
  // The timed removal is about to remove the pickup.
  virtual void onTimedRemoval() {}
  // Plays `clip` at the pickup as pickup sounds play (PositionalSound::pickup).
  void playSound(ClipRef clip) const;
  // Whether `other` is the player's collider.
  static bool isPlayer(const Collider& other);
  // The player character of the scene, or null.
  PlayerCharacter* player() const;
  // Button-driven pickups: starts or ends offering the pickup button.
  void offer(bool inside);
  // Hands `message` to the match's collected-items label.
  void say(const std::string& message) const;

 private:
  bool removed_ = false;
  bool offered_ = false;
};

}  // namespace iw::kit
