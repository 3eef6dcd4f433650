#pragma once
// The rocket launcher in the player's hands: one rocket per press of "Fire", then a reload pause of
// nextFireTime seconds of game time during which the fire button is replaced by an inert look-alike;
// an empty launcher keeps the look-alike up. While the launcher is in hand the auto-fire toggle is
// hidden and auto fire is off. The launcher's kit weapon holds the rocket count; the launcher
// spends one round per rocket (the kit leaves a weapon marked firedByGame to the game).
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleEffect.h"
#include "kit/Weapon.h"

class RocketLauncher : public iw::Behaviour {
 public:
  static constexpr const char* kFireButton = "Fire";

  iw::Handle<iw::Button> fireButton;
  iw::Handle<iw::GameObject> dummyFireButton;
  iw::Handle<iw::GameObject> AutoFireBtn;
  iw::Handle<iw::ParticleEffect> dustParticleSystem;
  iw::Handle<iw::GameObject> missile;     // template of the rocket
  iw::Handle<iw::GameObject> spawnPoint;  // the muzzle; rockets leave it turned (90, 0, 0)
  iw::Handle<iw::kit::Weapon> rocketLauncherWeaponBehaviour;
  iw::Handle<iw::Animator> rocketLauncherAnim;
  float nextFireTime = 1.0f;  // seconds of game time between two rockets
  bool isFire = false;        // a rocket left and the reload pause runs

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  static void reflect(iw::FieldList<RocketLauncher>& f);

 private:
  void fire();
  iw::Routine Reload();
  // The real fire button on (ready) or the look-alike in its place (firing, empty).
  void showFireButton(bool ready);
  iw::detail::WaitAwaiter reloadWait_ = iw::seconds(0.0);
};
