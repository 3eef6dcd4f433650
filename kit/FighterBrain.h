#pragma once
// A computer-controlled fighter's brain, on the fighter's root next to its CharacterDamage. It acts
// only on what its senses (FighterSenses, on the same object; added at start when the template has
// none) perceive or remember: an enemy in sight for the reaction time and within `attackRange` is
// faced and shot at, one ShotRay every `fireInterval` seconds of game time with the cone of the
// fighter's skill (ShotRay::cone), `clipSize` shots to a clip and `reloadTime` to reload; while it
// fires it strafes, and when a mate of its side stands within kPairRange the one of the pair that
// joined later paths round to the enemy's flank while the other holds. An enemy farther off in sight
// is closed in on; one only remembered or heard is hunted by path to its last known place; a noise
// with nothing known of its maker (a blast) or a hit from out of sight turns the fighter to it.
//
// Cover: when hurt (unless its aggression makes it press on) or when reloading, the fighter looks
// for cover among the map's objects tagged kCoverTag (box colliders): the point just beyond the
// nearest such box on the far side from the threat, where the box stands between them and the mesh
// reaches. It runs there, holds while reloading or for kCoverHold seconds, and comes out again.
//
// Without an enemy known its order rules: hunt (walk at the hunted object while it lives, else walk
// its route when it has one), stand watch (stay; with a route, move on to its next point after
// kWatchTime and keep watch there, so no guard holds its spawn point for good) or patrol (walk its
// route in a loop). It walks
// through its character controller along paths over the navigation mesh (re-planned every
// kReplanInterval or when the goal moves), stepping aside from fighters close by.
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterRegistry.h"
#include "kit/FighterSenses.h"
#include "kit/WaypointGroup.h"

namespace iw::kit {

class PlayerCharacter;

enum class FighterOrder { Hunt = 0, StandWatch = 1, Patrol = 2 };

class FighterBrain : public Behaviour {
 public:
  FighterOrder order = FighterOrder::Hunt;
  Handle<GameObject> huntTarget;
  Handle<WaypointGroup> route;
  Handle<FighterRegistry> registry;  // handed to the senses when they have none
  Handle<PlayerCharacter> player;    // likewise
  float walkSpeed = 3.0f;
  float strafeSpeed = 1.5f;  // metres a second sideways while firing
  float attackRange = 25.0f;
  float attackDamage = 8.0f;  // a torso hit; a body part scales it
  float fireInterval = 0.8f;
  int clipSize = 12;
  float reloadTime = 2.0f;
  float muzzleHeight = 1.4f;  // above the fighter's position
  ClipRef fireSound = nullptr;
  ClipRef hitSound = nullptr;

  void start() override;
  void update() override;

  // The enemy this fighter is shooting at, if any.
  GameObject* currentTarget() const { return target_.get(); }
  // Whether it is on its way to cover or holding there, and the point it took.
  bool takingCover() const { return cover_ != Cover::None; }
  std::optional<Vector3> coverPoint() const {
    return takingCover() ? std::optional<Vector3>(coverPoint_) : std::nullopt;
  }
  bool reloading() const { return reloading_; }
  // Whether it is walking round to the flank of the enemy it engages.
  bool flanking() const { return flankPoint_.has_value(); }

  static void reflect(FieldList<FighterBrain>& f);

  static constexpr const char* kCoverTag = "Cover";
  static constexpr double kReplanInterval = 0.5;  // seconds of game time
  static constexpr float kPersonalSpace = 1.2f;   // metres kept from other fighters while walking
  static constexpr float kCoverReach = 15.0f;     // metres to the farthest cover considered
  static constexpr double kCoverHold = 2.5;       // seconds held in cover after a hit
  static constexpr double kCoverRest = 5.0;       // seconds out of cover before a hit sends it back
  static constexpr float kPairRange = 12.0f;      // metres between two of a side that flank as a pair
  static constexpr double kWatchTime = 15.0;      // seconds a guard with a route keeps watch at one point

 private:
  enum class Cover { None, Going, Holding };
  void think(double now);
  void fight(GameObject& enemy, double now);
  // Starts the run for cover from `threat` when cover is found; whether it was.
  bool seekCover(Vector3 threat, double now);
  void keepCover(double now);
  std::optional<Vector3> findCover(Vector3 threat) const;
  void planFlank(GameObject& enemy);
  void followOrder();
  // Walks at the route's next point; true on arriving there (the one after is next). False without a route.
  bool walkRoute();
  // This frame's walking velocity along the path towards `point`, stopping `stopAt` short of it.
  void steer(Vector3 point, float stopAt);
  // steer() facing the way it walks.
  void walkTowards(Vector3 point, float stopAt);
  // The corner of the path towards `goal` to walk at now.
  Vector3 nextCorner(Vector3 goal);
  // A push away from the fighters within kPersonalSpace, up to walkSpeed.
  Vector3 avoidance() const;
  void face(Vector3 point);
  void shootAt(GameObject& enemy, float distance, double now);
  int side() const;  // this fighter's side (2 without a damage component)

  Handle<CharacterController> controller_;
  Handle<FighterSenses> senses_;
  Handle<CharacterDamage> self_;  // this fighter's damage component, found at start
  Vector3 walk_{0.0f};            // this frame's walking velocity
  Handle<GameObject> target_;
  double nextShot_ = 0.0;
  int rounds_ = 0;
  bool reloading_ = false;
  double reloadedAt_ = 0.0;
  double hurtSeen_ = FighterSenses::Contact::kNever;
  double noiseTurned_ = FighterSenses::Contact::kNever;
  double searchedUpTo_ = FighterSenses::Contact::kNever;  // contacts known no later were searched for
  Cover cover_ = Cover::None;
  Vector3 coverPoint_{0.0f};
  Vector3 threat_{0.0f};
  double coverUntil_ = 0.0;
  double nextCover_ = 0.0;
  std::optional<Vector3> flankPoint_;
  Handle<GameObject> flanked_;  // the enemy the flank was planned round
  double strafeTurn_ = 0.0;
  float strafeSign_ = 1.0f;
  std::size_t nextWaypoint_ = 0;
  double watchFrom_ = -1.0;    // game time a guard took its post, or -1 before it has
  std::vector<Vector3> path_;  // corners, the first where the plan started
  std::size_t corner_ = 0;     // the one walked at
  Vector3 pathGoal_{0.0f};
  double replanAt_ = 0.0;
};

}  // namespace iw::kit
