#pragma once
// A computer-controlled fighter's brain, on the fighter's root next to its CharacterDamage. Its
// order says what it does without an enemy in sight: hunt (walk at the hunted object while it
// lives, else at the nearest live enemy fighter), stand watch
// (stay) or patrol (walk its route in a loop). An enemy in sight within range (a live fighter of
// another side from the registry, or the player when the fighter is not on side 1) is faced and shot
// at every `fireInterval` seconds of game time, with a hit chance that falls with distance. Looking
// around (one sight ray per candidate) happens every `lookAroundInterval`, and at once when the enemy
// engaged dies, so a crowd's frames stay cheap. An enemy lost from sight is looked for where it was
// last seen before the order resumes. It walks through its character controller along paths over the
// navigation mesh (around cover and walls, re-planned every kReplanInterval or when the goal moves),
// stepping aside from fighters close by.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"
#include "engine/physics/CharacterController.h"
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

  static constexpr double kReplanInterval = 0.5;  // seconds of game time
  static constexpr float kPersonalSpace = 1.2f;   // metres kept from other fighters while walking

 private:
  void think();  // what to do this frame: sets walk_
  GameObject* findTarget() const;
  bool canSee(const GameObject& other) const;
  void walkTowards(Vector3 point, float stopAt);
  // The corner of the path towards `goal` to walk at now.
  Vector3 nextCorner(Vector3 goal);
  // A push away from the fighters within kPersonalSpace, up to walkSpeed.
  Vector3 avoidance() const;
  void face(Vector3 point);
  void shootAt(GameObject& enemy, float distance);

  bool stillEngaged(const GameObject& enemy) const;
  GameObject* nearestEnemy() const;
  int side() const;  // this fighter's side (2 without a damage component)

  Handle<CharacterController> controller_;
  Vector3 walk_{0.0f};            // this frame's walking velocity
  Handle<CharacterDamage> self_;  // this fighter's damage component, found at start
  Handle<GameObject> target_;
  double nextLook_ = 0.0;
  double nextShot_ = 0.0;
  std::size_t nextWaypoint_ = 0;
  std::vector<Vector3> path_;  // corners, the first where the plan started
  std::size_t corner_ = 0;     // the one walked at
  Vector3 pathGoal_{0.0f};
  double replanAt_ = 0.0;
  std::optional<Vector3> lastSeen_;  // where the enemy engaged was last in sight
  Handle<GameObject> sought_;        // that enemy
};

}  // namespace iw::kit
