#include "combat/CoinPickup.h"

#include "combat/CustomCharacterController.h"
#include "combat/PickupCoins.h"

void CoinPickup::onTriggerEnter(iw::Collider& other) {
  if (!isPlayer(other) || taken()) return;
  if (CustomCharacterController* controller = CustomCharacterController::instance.get()) controller->CoinPickup();
  // A paying coin notes itself when it pays.
  if (!getComponent<PickupCoins>()) notePickup("coins");
  useUp();
}
