#pragma once
// Cash lying in the level or dropped by a fighter, taken when the player's trigger meets it (the
// player's controller calls PickUpItem on objects tagged "pickupcoins"): it pays CoinstoAdd into
// "Cash", counts one coin for the wave manager, says "Coin Added+1" and goes. The cash these
// pickups paid in the running match is kept for the match's result (cashPaidThisMatch).
#include "combat/GamePickup.h"
#include "engine/core/Behaviour.h"

class PickupCoins : public GamePickup {
 public:
  int CoinstoAdd = 50;

  iw::kit::DropKind dropKind() const override { return iw::kit::DropKind::CoinPickup; }
  void PickUpItem();

  // The cash coin pickups paid since the running match's scene began (the lifetime of its match
  // object, or of the level framework's controller in a scene without one).
  static int cashPaidThisMatch();

  static void reflect(iw::FieldList<PickupCoins>& f) {
    reflectGamePickup(f);
    f.field("CoinstoAdd", &PickupCoins::CoinstoAdd).method("PickUpItem", &PickupCoins::PickUpItem);
  }

 private:
  // Cash paid, and the match it was paid in; a new engine starts with none.
  static thread_local int paid_;
  static thread_local iw::Handle<iw::Behaviour> paidIn_;
  static iw::Handle<iw::Behaviour> runningMatch();
  static const bool kReset_;
};
