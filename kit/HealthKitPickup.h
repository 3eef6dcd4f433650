#pragma once
// A health kit. Taking it (PickUpItem) heals the player by healthToAdd, up to the maximum, shows
// "Health +" and the amount, plays the pickup sound and removes the kit. The automatic kind is taken
// as soon as the player touches it; the other kind offers its pickup button while the player stands
// inside and waits for the button (or the use action).
#include "engine/scene/FieldCodecs.h"
#include "kit/KitPickup.h"

namespace iw::kit {

class HealthKitPickup : public KitPickup {
 public:
  float healthToAdd = 25.0f;
  bool automatic = false;

  DropKind dropKind() const override { return DropKind::HealthKitPickup; }
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void PickUpItem();

  static void reflect(FieldList<HealthKitPickup>& f) {
    reflectPickup(f);
    f.field("healthToAdd", &HealthKitPickup::healthToAdd)
        .field("automatic", &HealthKitPickup::automatic)
        .method("PickUpItem", &HealthKitPickup::PickUpItem);
  }
};

}  // namespace iw::kit
