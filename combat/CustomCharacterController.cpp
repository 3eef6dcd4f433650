#include "combat/CustomCharacterController.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "analytics/OrbelAnalyticsManager.h"
#include "combat/BulletsAllpickup.h"
#include "combat/PickupCoins.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "kit/HealthKitPickup.h"
#include "kit/MatchBalance.h"
#include "kit/MatchRecord.h"
#include "levels/GameController.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<CustomCharacterController> CustomCharacterController::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { CustomCharacterController::instance = {}; });

// The pickup banner of the running match, or null.
iw::GameObject* banner() {
  GameStat* stat = GameStat::instance.get();
  return stat && stat->onPickupShow ? stat->onPickupShow.get() : nullptr;
}

// The capture bar of the running match, or null.
iw::Image* flagBar() {
  GameStat* stat = GameStat::instance.get();
  return stat && stat->flagImage ? stat->flagImage.get() : nullptr;
}

// The pickup of type P on an object the player's trigger met for its tag; null, after an error
// naming the object, when it carries none.
template <class P>
P* taggedPickup(iw::GameObject& entered, const char* type) {
  auto* pickup = entered.getComponent<P>();
  if (!pickup) iw::logError(fmt::format("{}: tagged {} but carries no {}", entered.path(), entered.tag(), type));
  return pickup;
}

void show(const iw::Handle<iw::Button>& button, bool shown) {
  if (button) button->gameObject().setActive(shown);
}

void checkScene(const CustomCharacterController& controller, iw::LoadContext& context) {
  context.requireCount("onPickupImages", controller.onPickupImages.size(),
                       CustomCharacterController::kHealthKitIcon + 1,
                       "the banner's coin, grenade and health kit icons");
}
}  // namespace

void CustomCharacterController::reflect(iw::FieldList<CustomCharacterController>& f) {
  f.field("fpSPlayer", &CustomCharacterController::fpSPlayer, iw::kFieldRequired)
      .field("playerWeapons", &CustomCharacterController::playerWeapons, iw::kFieldRequired)
      .field("medicKitText", &CustomCharacterController::medicKitText, iw::kFieldRequired)
      .field("flagCapturedSound", &CustomCharacterController::flagCapturedSound, iw::kFieldRequired)
      .field("mileStoneCompleted", &CustomCharacterController::mileStoneCompleted)
      .field("pickupHealthBtn", &CustomCharacterController::pickupHealthBtn, iw::kFieldRequired)
      .field("pickupGrenadeBtn", &CustomCharacterController::pickupGrenadeBtn, iw::kFieldRequired)
      .field("pickUpWeaponBtn", &CustomCharacterController::pickUpWeaponBtn, iw::kFieldRequired)
      .field("onPickupImages", &CustomCharacterController::onPickupImages, iw::kFieldRequired)
      .method("HealthPickup", &CustomCharacterController::HealthPickup)
      .method("GrenadePickup", &CustomCharacterController::GrenadePickup)
      .method("GunPickup", &CustomCharacterController::GunPickup)
      .method("CoinPickup", &CustomCharacterController::CoinPickup)
      .method("RefillPlayerHealth", &CustomCharacterController::RefillPlayerHealth)
      .method("SwitchUnlockedWeapons", &CustomCharacterController::SwitchUnlockedWeapons)
      .check(checkScene);
}

// --- Set-up --------------------------------------------------------------------------------------

void CustomCharacterController::start() { SingleTon(); }

void CustomCharacterController::SingleTon() {
  if (!iw::claimSingleInstance(instance, *this)) return;
  totalMedicKitsAvailable = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0);
  if (medicKitText) medicKitText->text = iw::text::decimal(totalMedicKitsAvailable);
}

// --- Trigger volumes and doors -------------------------------------------------------------------

void CustomCharacterController::onTriggerEnter(iw::Collider& other) {
  iw::GameObject& entered = other.gameObject();
  const std::string tag = entered.tag();  // a copy: the final destination retags its object
  if (tag == "pickuphealthkit") {
    if (auto* kit = taggedPickup<iw::kit::HealthKitPickup>(entered, "HealthKitPickup"); kit && !kit->removed()) {
      kit->PickUpItem();
      engine().note("pickup", "health");
      OrbelSoundManager::Play("pickup_health");
    }
  }
  if (tag == "pickupcoins") {
    if (auto* coins = taggedPickup<PickupCoins>(entered, "PickupCoins")) {
      coins->PickUpItem();
      OrbelSoundManager::Play("terminal_hacked");
    }
  }
  if (tag == "pickupbullets") {
    if (auto* bullets = taggedPickup<BulletsAllpickup>(entered, "BulletsAllpickup")) {
      bullets->PickUpItem();
      OrbelSoundManager::Play("terminal_hacked");
    }
  }
  if (tag == "WeaponGift") {
    GameStat* stat = GameStat::instance.get();
    if (stat && stat->weaponGiftPanel) stat->weaponGiftPanel->setActive(true);
    temp = iw::Handle<iw::GameObject>(&entered);
  }
  if (tag == "FinalDestination") {
    // It fires once.
    entered.setTag("Untagged");
    if (GameController* game = GameController::instance.get()) game->SetLevelComplete();
    return;
  }
  if (tag == "Flag") {
    if (iw::Image* bar = flagBar()) bar->gameObject().setActive(true);
    return;
  }
  // Story checkpoints need the story route's manager; without one they do nothing.
  StroyModeManager* story = StroyModeManager::instance.get();
  if (tag == "CheckPoint" && story) {
    story->EnemiesCoroutine();
    entered.setActive(false);
  }
  if (tag == "FinalCheckPoint" && story) {
    engine().note("final", "checkpoint");
    story->CheckStats();
    OrbelAnalyticsManager::Log("SM_Cmplte");
    if (GameStat* stat = GameStat::instance.get()) stat->CompleteFun();
    entered.setActive(false);
  }
}

void CustomCharacterController::onTriggerStay(iw::Collider& other) {
  if (other.gameObject().compareTag("Flag")) fillFlag(other.gameObject());
}

void CustomCharacterController::onTriggerExit(iw::Collider& other) {
  iw::GameObject& left = other.gameObject();
  GameStat* stat = GameStat::instance.get();
  if (!stat) return;
  if (left.compareTag("Flag") && stat->flagImage) {
    // Stepping off the flag loses the whole capture.
    stat->flagImage->fillAmount = 0.0f;
    stat->flagImage->color = iw::Color{1.0f, 0.0f, 0.0f, 1.0f};
    stat->flagImage->gameObject().setActive(false);
  }
  if (left.compareTag("WeaponGift") && stat->weaponGiftPanel) stat->weaponGiftPanel->setActive(false);
}

void CustomCharacterController::onCollisionEnter(const iw::Collision& collision) {
  iw::GameObject& door = collision.gameObject();
  if (!door.compareTag("Door")) return;
  // The door opens by its own animation, once.
  if (auto* animation = door.getComponent<iw::Animator>()) animation->setEnabled(true);
  door.setTag("Untagged");
}

// --- Capture flags -------------------------------------------------------------------------------

void CustomCharacterController::fillFlag(iw::GameObject& flag) {
  iw::Image* bar = flagBar();
  if (!bar) return;
  bar->fillAmount += GameStat::instance->flagFillImageSpeed * engine().time().fixedDeltaTime;
  // Red at the start, green when full.
  float t = std::clamp(bar->fillAmount, 0.0f, 1.0f);
  bar->color = iw::Color{1.0f - t, t, 0.0f, 1.0f};
  if (bar->fillAmount >= 1.0f) flagCaptured(flag);
}

void CustomCharacterController::flagCaptured(iw::GameObject& flag) {
  iw::Image& bar = *flagBar();
  bar.gameObject().setActive(false);
  engine().note("flag", "captured");
  // In a waves match played by level, the flag completes the level; on a story route (or in
  // infinite mode) it completes a milestone.
  const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine());
  const std::optional<bool> infinite = match.infiniteRun();
  StroyModeManager* story = StroyModeManager::instance.get();
  if (infinite == false && match.plays(GameMode::Waves)) {
    if (EnemyCounter* counter = EnemyCounter::instance.get()) counter->FlagCaptured();
  } else if ((infinite == true || match.plays(GameMode::Story)) && story && mileStoneCompleted) {
    flagCapturedNumbers += 1;
    const std::string n = iw::text::decimal(flagCapturedNumbers);
    engine().note("milestone", n);
    mileStoneCompleted->gameObject().setActive(true);
    story->ActiveNextMileStone();
    OrbelAnalyticsManager::Log("SM_milestone_" + n + "_cmplte");
    mileStoneCompleted->text = "MileStone    " + n + "    Completed";
  }
  if (flagCapturedSound) flagCapturedSound->play();
  // Untagged, so the physics steps left in this frame no longer fill the bar from it.
  flag.setTag("Untagged");
  engine().destroy(flag);
  bar.fillAmount = 0.0f;
}

// --- Pickup buttons and the banner ---------------------------------------------------------------

void CustomCharacterController::pickupOffered(iw::kit::KitPickup& pickup, bool inside) {
  using iw::kit::DropKind;
  switch (pickup.dropKind()) {
    case DropKind::WeaponPickup:
      show(pickUpWeaponBtn, inside);
      weaponToPickup =
          iw::Handle<iw::kit::WeaponPickup>(inside ? dynamic_cast<iw::kit::WeaponPickup*>(&pickup) : nullptr);
      break;
    case DropKind::HealthKitPickup:
      show(pickupHealthBtn, inside);
      break;
    case DropKind::AmmoPickup:
      show(pickupGrenadeBtn, inside);
      break;
    case DropKind::CoinPickup:
      return;  // taken on contact, no button
  }
  if (inside) toDestroyPickup = iw::Handle<iw::GameObject>(&pickup.gameObject());
}

void CustomCharacterController::HealthPickup() {
  // The medikit waits in stock for the medic button; the player is not healed here.
  showBanner(kHealthKitIcon);
  totalMedicKitsAvailable += 1;
  storeMedicKits();
  destroyPickup();
  engine().note("pickup", "medikit");
}

void CustomCharacterController::GrenadePickup() {
  showBanner(kGrenadeIcon);
  if (fpSPlayer) fpSPlayer->takeGrenade();
  destroyPickup();
  engine().note("pickup", "grenade");
}

void CustomCharacterController::GunPickup() {
  // The banner is not shown for a weapon: it only moves when it is up already.
  startBanner();
  if (iw::kit::WeaponPickup* pickup = weaponToPickup.get()) {
    weaponToPickup.reset();
    bool available = !pickup->removed();
    pickup->PickUpItem();
    if (available && pickup->removed()) {
      engine().note("pickup", "weapon");
      noteWeaponSwitch(engine(), pickup->weaponNumber);
    }
  }
  destroyPickup();
}

void CustomCharacterController::CoinPickup() {
  // The coin drop removes itself; it pays no cash here.
  showBanner(kCoinIcon);
  totalCoinsPickedUp += 1;
}

void CustomCharacterController::showBanner(int icon) {
  if (iw::GameObject* shown = banner()) {
    if (icon >= static_cast<int>(onPickupImages.size())) {
      iw::logError(fmt::format("{}: onPickupImages has no icon {}", gameObject().path(), icon));
    } else if (auto* image = shown->getComponent<iw::Image>()) {
      image->sprite = onPickupImages[static_cast<std::size_t>(icon)];
    }
    shown->setActive(true);
  }
  startBanner();
}

void CustomCharacterController::startBanner() {
  if (iw::GameObject* shown = banner()) originalPositionPickupImage = shown->transform().position();
  OrbelSoundManager::Play("reward");
  startRoutine(PickupImageWait());
}

iw::Routine CustomCharacterController::PickupImageWait() {
  iw::GameObject* start = banner();
  if (!start) co_return;
  iw::Handle<iw::GameObject> shown(start);
  float elapsed = 0.0f, fade = 1.0f;
  const iw::Vector3 target = originalPositionPickupImage + iw::Vector3{0.0f, kBannerRise, 0.0f};
  do {
    // Eases towards the top from wherever the banner is now, white fading from alpha 2 to 0.
    iw::Transform& at = shown->transform();
    at.setPosition(at.position() + std::clamp(elapsed * 0.25f, 0.0f, 1.0f) * (target - at.position()));
    const iw::Color tint{255.0f, 255.0f, 255.0f, 2.0f * fade};
    if (auto* image = shown->getComponent<iw::Image>()) image->color = tint;
    if (auto* label = shown->getComponentInChildren<iw::Text>(true)) label->color = tint;
    float delta = engine().time().deltaTime;
    elapsed += delta;
    fade -= delta;
    co_await iw::endOfFrame();
    if (!shown) co_return;
  } while (elapsed < 1.0f);
  co_await iw::seconds(kBannerLinger);
  if (!shown) co_return;
  shown->setActive(false);
  // Where the latest pickup found it: a banner started during another's climb returns up there.
  shown->transform().setPosition(originalPositionPickupImage);
}

void CustomCharacterController::destroyPickup() {
  iw::GameObject* pickup = toDestroyPickup.get();
  if (!pickup) return;
  toDestroyPickup.reset();
  // A kit pickup goes back to its pool when it came from one.
  if (auto* kit = pickup->getComponent<iw::kit::KitPickup>()) {
    kit->removePickup();
  } else {
    engine().destroy(*pickup);
  }
}

// --- Medikits ------------------------------------------------------------------------------------

void CustomCharacterController::RefillPlayerHealth() {
  iw::logInfo("Medic Button Clicked");
  if (totalMedicKitsAvailable <= 0) return;
  // A medikit cannot help a fallen player; it stays in stock.
  if (fpSPlayer && fpSPlayer->dead()) return;
  if (fpSPlayer) {
    // The full hit points of the match, the health talent's bonus included: waves and team
    // battles; a story match keeps its own.
    using iw::kit::MatchBalance;
    const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine());
    if (match.plays(GameMode::Waves)) {
      fpSPlayer->hitPoints = fpSPlayer->withHealthTalent(MatchBalance::kWavesPlayerHitPoints);
    }
    if (match.plays(GameMode::TeamBattle)) {
      fpSPlayer->hitPoints = fpSPlayer->withHealthTalent(MatchBalance::kTeamBattlePlayerHitPoints);
    }
    if (fpSPlayer->healthBar) fpSPlayer->healthBar->fillAmount = 1.0f;
  }
  totalMedicKitsAvailable -= 1;
  storeMedicKits();
  engine().note("medikit", "used");
}

void CustomCharacterController::storeMedicKits() {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, totalMedicKitsAvailable);
  if (medicKitText) medicKitText->text = iw::text::decimal(totalMedicKitsAvailable);
}

// --- Weapons -------------------------------------------------------------------------------------

void CustomCharacterController::SwitchUnlockedWeapons(int gunIndex) {
  GameStat* stat = GameStat::instance.get();
  if (stat && stat->zoomImage && stat->zoomImage->activeInHierarchy()) {
    // Leaving the scope view.
    stat->zoomImage->setActive(false);
    if (fpSPlayer && fpSPlayer->crosshair) fpSPlayer->crosshair->setActive(true);
  }
  // A press on the panel closes it; a switch asked for while it is closed opens it.
  if (stat) stat->WeaponSelectionPanel();
  // Ownership is the panel's to check: it offers owned weapons only.
  if (playerWeapons && playerWeapons->selectWeapon(gunIndex)) {
    noteWeaponSwitch(engine(), gunIndex);
  } else {
    iw::logError(fmt::format("{}: the player has no weapon number {} to switch to", gameObject().path(), gunIndex));
  }
  OrbelSoundManager::Click();
  if (fpSPlayer && fpSPlayer->onScreenElement) fpSPlayer->onScreenElement->setActive(true);
}

void CustomCharacterController::noteWeaponSwitch(iw::Engine& engine, int weaponNumber) {
  engine.note("weapon", iw::text::decimal(weaponNumber));
}
