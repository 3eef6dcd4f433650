#pragma once
// A coin dropped by a fighter: the player touching it gets the coin banner (the player's controller
// counts the coin) and the coin goes. It pays nothing by itself; a drop that should pay also
// carries a PickupCoins, tagged "pickupcoins". A drop goes by itself after its stay time
// (DestroyWeapon).
#include "combat/GamePickup.h"

class CoinPickup : public GamePickup {
 public:
  iw::kit::DropKind dropKind() const override { return iw::kit::DropKind::CoinPickup; }
  void onTriggerEnter(iw::Collider& other) override;

  static void reflect(iw::FieldList<CoinPickup>& f) { reflectGamePickup(f); }
};
