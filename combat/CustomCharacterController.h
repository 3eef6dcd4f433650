#pragma once
// The glue between the player character and the match: the level's trigger volumes the player walks
// into (pickups, weapon gift boxes, the level's final destination, story checkpoints, capture flags)
// and the doors it bumps into; the medikit stock with the medic button; the pickup buttons that
// pickups offer while the player stands in them, with the short "picked up" banner; and the weapon
// switch of the in-match weapon panel. It sits on the player's object, next to its collider; the
// kit's pickup and death reports reach the registered controller.
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "kit/PlayerCharacter.h"
#include "kit/WeaponInventory.h"
#include "kit/WeaponPickup.h"

class CustomCharacterController : public iw::Behaviour {
 public:
  static thread_local iw::Handle<CustomCharacterController> instance;

  iw::Handle<iw::kit::PlayerCharacter> fpSPlayer;
  iw::Handle<iw::kit::WeaponInventory> playerWeapons;
  iw::Handle<iw::Text> medicKitText;
  int totalMedicKitsAvailable = 0;  // always the stock under "TotalMedicKits" after an operation
  iw::Handle<iw::AudioPlayer> flagCapturedSound;
  int flagCapturedNumbers = 0;  // flags captured as story milestones in this match
  iw::Handle<iw::Text> mileStoneCompleted;
  iw::Handle<iw::Button> pickupHealthBtn, pickupGrenadeBtn, pickUpWeaponBtn;
  iw::Handle<iw::GameObject> toDestroyPickup;        // the pickup whose button is offered
  iw::Handle<iw::kit::WeaponPickup> weaponToPickup;  // the weapon pickup the player stands in
  iw::Handle<iw::GameObject> temp;                   // the weapon gift box entered last
  std::vector<iw::Sprite> onPickupImages;            // banner icons: coin, grenade, health kit
  iw::Vector3 originalPositionPickupImage{0.0f};     // where the banner returns after its animation
  int totalCoinsPickedUp = 0;                        // coin drops collected in this match
  int totalEnemiesKilled = 0;                        // deaths of computer-controlled fighters

  static constexpr int kCoinIcon = 0, kGrenadeIcon = 1, kHealthKitIcon = 2;
  static constexpr float kBannerRise = 200.0f;  // screen units the banner climbs
  static constexpr double kBannerLinger = 0.2;  // seconds of game time it stays up at the top

  void start() override;  // SingleTon
  void onTriggerEnter(iw::Collider& other) override;
  void onTriggerStay(iw::Collider& other) override;
  void onTriggerExit(iw::Collider& other) override;
  void onCollisionEnter(const iw::Collision& collision) override;

  // Registers the controller (a second one destroys its own object), connects the kit's reports
  // and loads the medikit stock.
  void SingleTon();
  // The pickup buttons: a medikit into stock, a grenade, the weapon of the weapon pickup.
  void HealthPickup();
  void GrenadePickup();
  void GunPickup();
  // A coin drop reached: the coin banner and the match's coin count.
  void CoinPickup();
  // The banner climbs and fades over a second of game time, lingers, then hides and goes back.
  iw::Routine PickupImageWait();
  // The medic button: one medikit refills the player's health.
  void RefillPlayerHealth();
  // The weapon panel's buttons: weapon `gunIndex` in hand, the panel toggled.
  void SwitchUnlockedWeapons(int gunIndex);

  // The transcript's note of a weapon taken in hand.
  static void noteWeaponSwitch(iw::Engine& engine, int weaponNumber);

  // The kit's reports. A computer-controlled fighter died: one more in totalEnemiesKilled, which
  // it returns.
  int countFighterDeath() { return ++totalEnemiesKilled; }
  // A button-driven pickup offered (the player inside) or no longer: its button shown or hidden.
  void pickupOffered(iw::kit::KitPickup& pickup, bool inside);

  static void reflect(iw::FieldList<CustomCharacterController>& f);

 private:
  // One physics step of contact with a capture flag.
  void fillFlag(iw::GameObject& flag);
  void flagCaptured(iw::GameObject& flag);
  // Shows the banner with icon `icon`, plays "reward" and starts the banner's animation.
  void showBanner(int icon);
  void startBanner();
  void storeMedicKits();
  // Removes the pickup in `toDestroyPickup` (back to its pool when it came from one) and clears it.
  void destroyPickup();
};
