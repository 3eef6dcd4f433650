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
  std::vector<DeathHook> hooks = deathHooks_;
  for (const DeathHook& hook : hooks) hook(*this, hits_.back());
  fall();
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
