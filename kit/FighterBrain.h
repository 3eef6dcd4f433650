#pragma once
// A computer-controlled fighter's brain, on the fighter's root next to its CharacterDamage. Its
// order says what it does without an enemy in sight: hunt (walk at the hunted object while it
// lives, else at the nearest live enemy fighter), stand watch
// (stay) or patrol (walk its route in a loop). An enemy in sight within range (a live fighter of
// another side from the registry, or the player when the fighter is not on side 1) is faced and shot
// at every `fireInterval` seconds of game time, with a hit chance that falls with distance. Looking
// around (one sight ray per candidate) happens every `lookAroundInterval`, and at once when the enemy
// engaged dies, so a crowd's frames stay cheap. Movement is on the ground plane in straight lines.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterRegistry.h"
#include "kit/WaypointGroup.h"

namespace iw::kit {

class PlayerCharacter;

enum class FighterOrder { Hunt = 0, StandWatch = 1, Patrol = 2 };

class FighterBrain : public Behaviour {
 public:
  FighterOrder order = FighterOrder::Hunt;
  Handle<GameObject> huntTarget;
  Handle<WaypointGroup> route;
  Handle<FighterRegistry> registry;
  Handle<PlayerCharacter> player;
  float walkSpeed = 3.0f;
  float sightRange = 40.0f;
  float attackRange = 25.0f;
  float attackDamage = 8.0f;
  float fireInterval = 0.8f;
  float hitChanceNear = 0.9f;  // at point blank
  float hitChanceFar = 0.2f;   // at the edge of the attack range
  float eyeHeight = 1.6f;
  float lookAroundInterval = 0.25f;  // seconds of game time between looks for the nearest enemy in sight

  void start() override;
  void update() override;

  // The chance that a shot from `distance` away hits.
  float hitChance(float distance) const;
  // The enemy this fighter is engaging, if any.
  GameObject* currentTarget() const { return target_.get(); }

  static void reflect(FieldList<FighterBrain>& f);

 private:
  GameObject* findTarget() const;
  bool canSee(const GameObject& other) const;
  void walkTowards(Vector3 point, float stopAt);
  void face(Vector3 point);
  void shootAt(GameObject& enemy, float distance);

  bool stillEngaged(const GameObject& enemy) const;
  GameObject* nearestEnemy() const;
  int side() const;  // this fighter's side (2 without a damage component)

  Handle<CharacterDamage> self_;  // this fighter's damage component, found at start
  Handle<GameObject> target_;
  double nextLook_ = 0.0;
  double nextShot_ = 0.0;
  std::size_t nextWaypoint_ = 0;
};

}  // namespace iw::kit
