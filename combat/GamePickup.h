#pragma once
// What the game's own pickups (ammunition and coins) share on top of the kit's pickup: the
// removeOnUse flag, the removal after use, the message in the match's collected-items label and the
// game note of a pickup taken.
//
// One object can carry two of them (a coin drop that pays and shows the coin banner), and each of
// the player's colliders reports its own contact: so each pickup applies itself once, and the
// object goes once, at the end of the frame in which the first of them was used, after every
// contact of that frame was heard.
#include <string>

#include "engine/scene/FieldCodecs.h"
#include "kit/KitPickup.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"

class GamePickup : public iw::kit::KitPickup {
 public:
  bool removeOnUse = true;

  // Taken from the pool again, it is usable anew.
  void onEnable() override;

  template <class T>
  static void reflectGamePickup(iw::FieldList<T>& f) {
    reflectPickup(f);
    f.template field<bool>("removeOnUse", &GamePickup::removeOnUse);
  }

  // Writes `message` into the match's collected-items label and shows it, when there is one.
  static void showCollected(const std::string& message);

 protected:
  // Whether this pickup was used already or its object went (timed out, back in the pool).
  bool taken() const { return used_ || objectGone(); }
  // Marks this pickup used and removes its object at the end of the frame, once: with removeOnUse
  // the pooled marks and arrows stuck in it are freed and a pooled pickup goes back to its pool
  // (removePickup); without, the object is destroyed.
  void useUp();
  // A weapon refilled that the player did not own yet (one that reloads, not reloading now)
  // becomes owned and is taken in hand.
  static void ownAndSelect(iw::kit::Weapon& weapon, iw::kit::WeaponInventory& inventory);
  // The game note of a pickup of `kind` taken ("pickup", kind).
  void notePickup(const char* kind) const;

 private:
  bool objectGone() const;
  iw::Routine RemoveAtEndOfFrame();
  bool used_ = false;
  bool removalDue_ = false;  // this pickup removes the object at the end of the frame
};
