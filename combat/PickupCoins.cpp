/*
 * Pays a coin pickup into the profile's cash and keeps a total tied to the running match's handle.
 * Nothing here clears that total when a match ends; it just stops counting once the handle
 * differs.
 */
#include "combat/PickupCoins.h"

#include "engine/core/ClassState.h"
#include "levels/GameController.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"

thread_local int PickupCoins::paid_ = 0;
thread_local iw::Handle<iw::Behaviour> PickupCoins::paidIn_;
const bool PickupCoins::kReset_ = iw::registerClassStateReset([] {
  paid_ = 0;
  paidIn_ = {};
});

// Handles compare by identity, so a match that ended (its GameStat gone) no longer matches.
int PickupCoins::cashPaidThisMatch() { return paidIn_ == runningMatch() ? paid_ : 0; }

iw::Handle<iw::Behaviour> PickupCoins::runningMatch() {
  if (GameStat::instance) return GameStat::instance;
  return GameController::instance;
}

void PickupCoins::PickUpItem() {
  if (taken()) return;
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, CoinstoAdd);
  // Must come before paidIn_ changes: with 150 left from an earlier match, a 50 coin gives 50, not
  // 200.
  paid_ = cashPaidThisMatch() + CoinstoAdd;
  paidIn_ = runningMatch();
  if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) manager->CoinsCollected += 1;
  // One coin whatever it pays.
  showCollected("Coin Added+1");
  useUp();
  playSound(pickupSound);
  notePickup("coins");
}
