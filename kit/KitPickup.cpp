/*
 * Ends a pickup's life by use or by timeout, and passes its offers and messages to the match. Both
 * ends meet in removePickup, whose removed_ flag stays set until onEnable clears it for the next
 * use from the pool.
 */
#include "kit/KitPickup.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "kit/FreePooledObjects.h"
#include "kit/MatchReports.h"
#include "kit/ObjectPool.h"
#include "kit/PlayerCharacter.h"
#include "kit/PositionalSound.h"

namespace iw::kit {

Routine KitPickup::DestroyWeapon(float waitTime) {
  startTime = engine().time().time;
  const double endsAt = startTime + waitTime;
  // Compares game time with a fixed end: started at 12 with a waitTime of 30, the wait is over
  // once the time exceeds 42.
  co_await until([this, endsAt] { return engine().time().time > endsAt; });
  if (removed_) co_return;  // used up in the meantime
  onTimedRemoval();
  removePickup();
}

void KitPickup::removePickup() {
  if (removed_) return;
  removed_ = true;
  // This comes first because marks and arrows still below the pickup would be parked or destroyed
  // along with it.
  freePooledObjects(gameObject());
  if (objectPoolIndex != 0) {
    ObjectPool::release(gameObject(), objectPoolIndex);
  } else {
    engine().destroy(gameObject());
  }
}

void KitPickup::playSound(ClipRef clip) const {
  PositionalSound::pickup().play(engine(), clip, transform().position());
}

bool KitPickup::isPlayer(const Collider& other) { return other.gameObject().compareTag("Player"); }

PlayerCharacter* KitPickup::player() const { return engine().findFirstObjectOfType<PlayerCharacter>(); }

void KitPickup::offer(bool inside) {
  // Repeated calls report nothing, so onDisable can end an offer without knowing whether one was
  // made.
  if (inside == offered_) return;
  offered_ = inside;
  if (pickupButton) pickupButton->setActive(inside);
  MatchReports::call(MatchReports::of(engine()).pickupOffered, *this, inside);
}

void KitPickup::say(const std::string& message) const {
  MatchReports::call(MatchReports::of(engine()).pickupMessage, message);
}

}  // namespace iw::kit
