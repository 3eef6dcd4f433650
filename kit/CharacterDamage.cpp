#include "kit/CharacterDamage.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace iw::kit {

void CharacterDamage::takeDamage(const DamageInfo& info, bool headPart) {
  if (dead_) return;
  hits_.push_back({info, headPart});
  hitPoints -= info.amount;
  if (hitPoints > 0.0f) return;
  dead_ = true;
  engine().note("death", shownName() + " side=" + std::to_string(side));
  Hit killing = hits_.back();
  std::vector<DeathHook> hooks = deathHooks_;
  for (const DeathHook& hook : hooks) hook(*this, killing);
  if (isHeadShot(killing, transform().position())) {
    engine().note("headshot", shownName());
    std::vector<DeathHook> headShots = headShotHooks_;
    for (const DeathHook& hook : headShots) hook(*this, killing);
  }
  fall();
}

bool CharacterDamage::isHeadShot(const Hit& hit, Vector3 victimPosition) {
  return hit.headPart && hit.info.fromPlayer && !hit.info.explosion &&
         glm::length(victimPosition - hit.info.attackerPosition) < 15.0f;
}

void CharacterDamage::fall() {
  if (deadBody) {
    engine().instantiate(*deadBody, transform().position(), transform().rotation());
    engine().destroy(gameObject());
    return;
  }
  for (Collider* collider : gameObject().getComponentsInChildren<Collider>(true)) collider->setEnabled(false);
}

}  // namespace iw::kit
