/*
 * Turns one blast into damage, a sound, a noise report and an optional effect. Each collider in
 * reach leads to its root object, where a CharacterDamage is looked for first and a
 * PlayerCharacter otherwise; the explosive's own object is destroyed last.
 */
#include "kit/Explosive.h"

#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/CharacterDamage.h"
#include "kit/KitSound.h"
#include "kit/NoiseReports.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

int Explosive::explode() {
  if (exploded_) return 0;
  // Set before any damage is dealt: takeDamage can run death hooks, and one that came back here
  // would start the blast again.
  exploded_ = true;
  Vector3 centre = transform().position();
  // Each receiver is hurt once, however many of its colliders the blast reaches.
  std::set<const Object*> hurt;
  int hits = 0;
  for (Collider* collider : PhysicsWorld::of(engine()).overlapSphere(centre, radius)) {
    GameObject& root = collider->transform().root().gameObject();
    float distance = glm::length(root.transform().position() - centre);
    // Distance is taken to the root's origin, not to the collider, so it can exceed the radius;
    // the clamp then gives 0 instead of a negative amount. With radius 6 and damage 120, 3 m away
    // means 60.
    float amount = damage * std::max(0.0f, 1.0f - distance / radius);
    if (auto* fighter = root.getComponent<CharacterDamage>(); fighter && hurt.insert(fighter).second) {
      DamageInfo info;
      info.amount = amount;
      info.direction = distance > 0.0f ? (root.transform().position() - centre) / distance : math::kForward;
      info.attackerPosition = centre;
      info.attacker = Handle<GameObject>(&gameObject());
      info.fromPlayer = fromPlayer;
      info.explosion = true;
      fighter->takeDamage(info);
      ++hits;
    } else if (auto* player = root.getComponent<PlayerCharacter>(); player && hurt.insert(player).second) {
      DamageInfo info;
      info.amount = amount;
      info.attackerPosition = centre;
      info.attacker = Handle<GameObject>(&gameObject());
      info.explosion = true;
      player->applyDamage(info);
      ++hits;
    }
  }
  playKitSound(engine(), engine().audio().clip("hurt"), centre);
  NoiseReports::of(engine()).report(centre, NoiseReports::kBlast, Handle<GameObject>(&gameObject()));
  if (effect) engine().instantiate(*effect, centre, transform().rotation());
  engine().destroy(gameObject());
  return hits;
}

}  // namespace iw::kit
