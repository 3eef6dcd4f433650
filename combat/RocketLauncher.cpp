#include "combat/RocketLauncher.h"

#include "combat/IgnoreCollisions.h"
#include "engine/core/Engine.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"

void RocketLauncher::reflect(iw::FieldList<RocketLauncher>& f) {
  f.field("fireButton", &RocketLauncher::fireButton)
      .field("dummyFireButton", &RocketLauncher::dummyFireButton)
      .field("AutoFireBtn", &RocketLauncher::AutoFireBtn)
      .field("dustParticleSystem", &RocketLauncher::dustParticleSystem)
      .field("missile", &RocketLauncher::missile, iw::kFieldRequired)
      .field("spawnPoint", &RocketLauncher::spawnPoint, iw::kFieldRequired)
      .field("rocketLauncherWeaponBehaviour", &RocketLauncher::rocketLauncherWeaponBehaviour, iw::kFieldRequired)
      .field("rocketLauncherAnim", &RocketLauncher::rocketLauncherAnim)
      .field("nextFireTime", &RocketLauncher::nextFireTime);
}

void RocketLauncher::start() { reloadWait_ = iw::seconds(nextFireTime); }

void RocketLauncher::onEnable() {
  if (AutoFireBtn) AutoFireBtn->setActive(false);
  if (!rocketLauncherWeaponBehaviour) return;
  auto* player =
      rocketLauncherWeaponBehaviour->transform().root().gameObject().getComponent<iw::kit::PlayerCharacter>();
  if (player) player->setAutoFire(false);
}

void RocketLauncher::onDisable() {
  // Switching away ends the reload pause at once (its routine stops with the launcher's object).
  isFire = false;
  showFireButton(true);
  if (AutoFireBtn) AutoFireBtn->setActive(true);
  if (dustParticleSystem) dustParticleSystem->stop();
}

void RocketLauncher::update() {
  if (!rocketLauncherWeaponBehaviour) return;
  iw::kit::Weapon& weapon = *rocketLauncherWeaponBehaviour;
  if (weapon.ammo <= 0) {
    showFireButton(false);
    return;
  }
  if (!isFire && iw::kit::TouchControls::of(engine()).buttonDown(kFireButton)) fire();
}

void RocketLauncher::fire() {
  if (!missile || !spawnPoint) return;
  isFire = true;
  --rocketLauncherWeaponBehaviour->ammo;
  showFireButton(false);
  if (dustParticleSystem) dustParticleSystem->play();
  // The rocket leaves the muzzle turned (90, 0, 0) from it, at the scene root so it flies on its own.
  // It never meets the player who fired it, who stands around the muzzle.
  const iw::Transform& muzzle = spawnPoint->transform();
  iw::GameObject& rocket =
      engine().instantiate(*missile, muzzle.position(), muzzle.rotation() * iw::math::euler({90.0f, 0.0f, 0.0f}));
  ignoreCollisions(rocket, transform().root().gameObject());
  if (rocketLauncherAnim) rocketLauncherAnim->setTrigger("Reload");
  startRoutine(Reload());
}

iw::Routine RocketLauncher::Reload() {
  co_await reloadWait_;
  isFire = false;
  // After the last rocket the launcher stays empty.
  showFireButton(rocketLauncherWeaponBehaviour && rocketLauncherWeaponBehaviour->ammo > 0);
  if (dustParticleSystem) dustParticleSystem->stop();
}

void RocketLauncher::showFireButton(bool ready) {
  if (fireButton) fireButton->setEnabled(ready);
  if (dummyFireButton) dummyFireButton->setActive(!ready);
}
