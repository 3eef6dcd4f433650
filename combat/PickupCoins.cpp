#include "combat/PickupCoins.h"

#include "engine/ClassState.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"

thread_local int PickupCoins::paid_ = 0;
thread_local iw::Handle<GameStat> PickupCoins::paidIn_;
const bool PickupCoins::kReset_ = iw::registerClassStateReset([] {
  paid_ = 0;
  paidIn_ = {};
});

// Handles compare by identity, so a match that ended (its GameStat gone) no longer matches.
int PickupCoins::cashPaidThisMatch() { return paidIn_ == GameStat::instance ? paid_ : 0; }

void PickupCoins::PickUpItem() {
  if (taken()) return;
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, CoinstoAdd);
  paid_ = cashPaidThisMatch() + CoinstoAdd;
  paidIn_ = GameStat::instance;
  if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) manager->CoinsCollected += 1;
  // One coin whatever it pays.
  showCollected("Coin Added+1");
  useUp();
  playSound(pickupSound);
  notePickup("coins");
}
