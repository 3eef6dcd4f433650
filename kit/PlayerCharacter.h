#pragma once
// The kit's player character: hit points (the health talent adds to them at match start), the health
// bar, the crosshair and the on-screen element the game hides and shows, grenades taken, the zoom of
// the weapon in hand, the auto-fire and target-assist toggles (kept in the profile) and walking
// through its character controller from the touch controls' move stick, and firing from their "Fire" button. Its death
// is reported to the match (MatchReports.h): in a waves match once the hit points are at or below 1; in a team battle
// or a story match at 0, followed 3 s later by the revival and 2 s after that by hiding the revival screen.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "kit/DamageInfo.h"
#include "kit/GameMode.h"
#include "kit/MatchReports.h"
#include "kit/TouchControls.h"
#include "kit/WeaponInventory.h"

namespace iw::kit {

class PlayerCharacter final : public Behaviour {
 public:
  float hitPoints = 100.0f;
  float maximumHitpoints = 100.0f;
  float walkSpeed = 4.0f;   // metres a second of game time
  Handle<Image> healthBar;  // fill = hit points / maximum
  Handle<GameObject> crosshair;
  Handle<GameObject> onScreenElement;
  Handle<WeaponInventory> inventory;
  Handle<Behaviour> lookControl;       // off while dead
  Handle<Animator> animator;           // its bool "Dead" is the death animation state
  int grenadeWeaponNumber = -1;        // the inventory's grenade weapon, whose ammunition is the grenade count
  Handle<GameObject> grenadeTemplate;  // what "Throw Grenade" throws (a fused explosive with a body)
  float throwSpeed = 6.0f;             // metres a second along the ground where the player looks
  bool zoomed = false;

  void start() override;
  void update() override;

  // The match's full hit points for a mode that gives `base`: the health talent's bonus on top.
  float withHealthTalent(float base) const;
  // The match's set-up: current and maximum hit points := withHealthTalent(base), whether the
  // character has started yet or not. Without it the talent goes on top of the scene's values.
  void setMatchHitPoints(float base);
  // A grenade picked up: one more in stock ("TotalGernades") and on the grenade weapon.
  void takeGrenade();
  // Zooms the weapon in hand (when it has a zoom) and tells the sight listeners the new factor.
  void setZoom(bool zoom);
  // The look sensitivity factor of the sight: the zoomed field of view over the normal one, 1 unzoomed.
  float sightFactor(float normalFieldOfView) const;
  // The look (a game component) hears each sight change: its sensitivity becomes base x factor.
  void addSightListener(std::function<void(float factor)> listener) { sightListeners_.push_back(std::move(listener)); }
  // The look hears each shot's recoil, in degrees of pitch, and the view settling back (negative).
  void addRecoilListener(std::function<void(float degrees)> listener) {
    recoilListeners_.push_back(std::move(listener));
  }
  void toggleAutoFire();
  // Auto fire on or off for now, leaving the stored choice alone (a launcher in hand turns it off).
  void setAutoFire(bool on) { autoFire_ = on; }
  bool autoFire() const { return autoFire_; }
  void toggleTargetAssist();
  void applyDamage(const DamageInfo& hit);
  void applyDamage(float amount) {  // a hit without an attacker
    DamageInfo hit;
    hit.amount = amount;
    applyDamage(hit);
  }
  // Adds hit points up to the maximum (nothing while dead).
  void heal(float amount);
  bool dead() const { return dead_; }
  // Computer-controlled fighters the player's own shots and blasts killed in this match.
  int kills() const { return kills_; }
  void countKill() { ++kills_; }

  // What the player feels of the fight, kept for a view to show (nothing in the kit or game reads
  // it): the real time of the last shot it landed on an enemy (and whether on the head), and of the
  // last damage it took with where the attacker stood.
  struct FightCues {
    double hitAt = -1e9;
    bool headHit = false;
    double hurtAt = -1e9;
    Vector3 hurtFrom{0.0f};
  };
  const FightCues& fightCues() const { return cues_; }

  static constexpr float kMovingSpread = 1.6f;        // the cone's factor while the player walks
  static constexpr float kAimedSpread = 0.5f;         // and while zoomed in
  static constexpr double kRecoilSettleDelay = 0.08;  // seconds past the shot interval before the view settles
  static constexpr double kReviveDelay = 3.0;         // seconds of game time after the death
  static constexpr double kRevivalScreenTime = 2.0;   // seconds of game time after the revival

  static void reflect(FieldList<PlayerCharacter>& f) {
    f.field("hitPoints", &PlayerCharacter::hitPoints)
        .field("maximumHitpoints", &PlayerCharacter::maximumHitpoints)
        .field("walkSpeed", &PlayerCharacter::walkSpeed, iw::kSpeeds)
        .field("healthBar", &PlayerCharacter::healthBar)
        .field("crosshair", &PlayerCharacter::crosshair)
        .field("onScreenElement", &PlayerCharacter::onScreenElement)
        .field("inventory", &PlayerCharacter::inventory)
        .field("lookControl", &PlayerCharacter::lookControl)
        .field("animator", &PlayerCharacter::animator)
        .field("grenadeWeaponNumber", &PlayerCharacter::grenadeWeaponNumber)
        .field("grenadeTemplate", &PlayerCharacter::grenadeTemplate)
        .field("throwSpeed", &PlayerCharacter::throwSpeed, iw::kSpeeds)
        .method("toggleAutoFire", &PlayerCharacter::toggleAutoFire)
        .method("toggleTargetAssist", &PlayerCharacter::toggleTargetAssist);
  }

 private:
  void showHealth();
  // The level velocity the move stick asks for.
  Vector3 walkVelocity(Vector2 stick) const;
  Handle<CharacterController> controller_;
  // Fires the weapon in hand while "Fire" is held, or with auto fire on while it aims at an enemy;
  // an empty clip reloads, as does "Reload".
  void useWeapon(const TouchControls& touch);
  bool aimsAtEnemy(const Weapon& inHand) const;
  // The factor of the weapon's cone for how the player holds it now.
  float stanceSpread(const TouchControls& touch) const;
  // Tells the look to climb `degrees` (negative: settle back), keeping count of the climb.
  void kick(float degrees);
  void settleRecoil(const Weapon* inHand);
  float climb_ = 0.0f;  // degrees of recoil the view has not settled back from yet
  // Throws one grenade off hand, when there is one, whatever weapon is in hand.
  void throwGrenade();
  bool autoFire_ = false;
  std::vector<std::function<void(float)>> recoilListeners_;
  void die(const DamageInfo& hit);
  Routine Revive(bool teamBattle);
  bool dead_ = false;
  FightCues cues_;
  int kills_ = 0;
  bool matchHitPointsSet_ = false;
  std::vector<std::function<void(float)>> sightListeners_;
};

}  // namespace iw::kit
