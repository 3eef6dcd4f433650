/*
 * Feeds the enemy and grenade texts by polling: start seeds the counts from the level and the
 * profile, and update then compares live values with the last ones each frame. Where
 * RemainingEnemies comes from depends on the mode: it is copied from the waves or story manager
 * every frame, while in an infinite run the value that DecreaseEnemyCounter changes stands. The
 * health warning and the flag methods sit outside that loop and run when called. GameStat reads
 * the level's enemy count and adds the head shots here.
 */
#include "match/EnemyCounter.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "analytics/OrbelLogsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/TextFormat.h"
#include "kit/MatchRecord.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "match/GameStat.h"
#include "match/MatchLinks.h"
#include "match/MyNPCWaveManager.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<EnemyCounter> EnemyCounter::instance;

namespace {
// The constant exists for its initializer, which registers the clearing of the instance handle.
const bool kReset = iw::registerClassStateReset([] { EnemyCounter::instance = {}; });

constexpr int kFirstRegularWeapon = 6;    // taken in hand when the first ground weapon runs dry
constexpr int kSecondRegularWeapon = 10;  // and when the second one does

void checkScene(const EnemyCounter& counter, iw::LoadContext& context) {
  context.requireCount("LevelEnemies", counter.LevelEnemies.size(), 1, GameConfiguration::PerLevelEntry());
}
}  // namespace

void EnemyCounter::reflect(iw::FieldList<EnemyCounter>& f) {
  // LevelEnemies alone is marked required. The handles can stay unset in a scene, so the methods
  // below test them before use.
  f.field("ak47PickUp_Weapon", &EnemyCounter::ak47PickUp_Weapon)
      .field("scriflePickUp_Weapon", &EnemyCounter::scriflePickUp_Weapon)
      .field("gernadeWeaaponBehaviour", &EnemyCounter::gernadeWeaaponBehaviour)
      .field("gernadeLeftText", &EnemyCounter::gernadeLeftText)
      .field("LevelEnemies", &EnemyCounter::LevelEnemies, iw::kFieldRequired)
      .field("captureFlagInicator", &EnemyCounter::captureFlagInicator)
      .field("isDisableFlagIndicator", &EnemyCounter::isDisableFlagIndicator)
      .field("flagDisableTime", &EnemyCounter::flagDisableTime, iw::kSeconds)
      .field("flagPrefab", &EnemyCounter::flagPrefab)
      .field("levelFlags", &EnemyCounter::levelFlags)
      .field("RemainingText", &EnemyCounter::RemainingText)
      .field("medicKitBtnAnimation", &EnemyCounter::medicKitBtnAnimation)
      .field("medicKitImage", &EnemyCounter::medicKitImage)
      .method("FlagCaptured", &EnemyCounter::FlagCaptured)
      .method("DisableAllFlags", &EnemyCounter::DisableAllFlags)
      .method("CheckPlayerHealth", &EnemyCounter::CheckPlayerHealth)
      .check(checkScene);
}

void EnemyCounter::start() {
  // A component that loses the claim stops here and leaves the infinite flag and the counts
  // untouched.
  if (!iw::claimSingleInstance(instance, *this)) return;
  // Every match starts with the level-based reading of the counter.
  GameConfiguration::SetInfiniteRun(false);
  // IsInfiniteMode, DecreaseCounter and GameStat::Fail1 read the flag from the match record, so it
  // is set there as well.
  iw::kit::MatchRecord::of(engine()).setInfiniteRun(false);
  totalGernade = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  // A stock of 0 equals the initial totalGernade, so without this line the first update would take
  // the weapon's own ammunition as the stock and save it.
  if (gernadeWeaaponBehaviour) gernadeWeaaponBehaviour->ammo = totalGernade;
  CompleteFlag = true;
  SelectedLevel = GameConfiguration::GetLevelNum();
  // Valid numbers run from 0 to size - 1; for others the counts are not seeded.
  if (SelectedLevel < 0 || SelectedLevel >= static_cast<int>(LevelEnemies.size())) {
    OrbelLogsManager::instance().DebugLogError(
        *this, fmt::format("{}: LevelEnemies has no entry for level {}", gameObject().path(), SelectedLevel));
    return;
  }
  RemainingEnemies = totalEnemies = LevelEnemies[static_cast<std::size_t>(SelectedLevel)];
}

void EnemyCounter::update() {
  ShowGernadeMedicKitPanel();
  IsInfiniteMode();
  if (isPickUpGun) CheckPickUpGunsDetails();
}

// Three values are brought together: with stock, totalGernade and weapon all at 5, a throw leaves
// the weapon at 4, and 4 is then shown, saved and remembered. If the stock later reads 7 against a
// remembered 4, the weapon is set to 7. When both changed in one frame, the stock wins.
void EnemyCounter::ShowGernadeMedicKitPanel() {
  if (gernadeWeaaponBehaviour) {
    int stored = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
    // A stock that changed since the last frame was bought or given outside the weapon: it goes
    // onto the weapon. Otherwise the weapon's count (after a throw, say) is the stock.
    if (stored != totalGernade) gernadeWeaaponBehaviour->ammo = stored;
    int count = gernadeWeaaponBehaviour->ammo;
    if (gernadeLeftText && count != shownGrenades_) {
      gernadeLeftText->text = iw::text::decimal(count);
      shownGrenades_ = count;
    }
    if (count != stored) GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, count);
    totalGernade = count;
  }
  if (totalGernade != 0 && iw::kit::TouchControls::of(engine()).button("Throw Grenade")) {
    OrbelSoundManager::Play("specify fire on target");
  }
}

void EnemyCounter::IsInfiniteMode() {
  const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine());
  // An unset flag equals neither false nor true, so it rules out the waves and infinite branches;
  // the story branch does not depend on it.
  const std::optional<bool> infinite = match.infiniteRun();
  if (infinite == false && match.plays(GameMode::Waves)) {
    if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) {
      RemainingEnemies = manager->totalEnemies_To_Be_Killed;
      totalEnemies = manager->totalEnemies;
    }
    showCount(RemainingEnemies, totalEnemies, true);
  } else if (StroyModeManager* story = StroyModeManager::instance.get(); story && match.plays(GameMode::Story)) {
    // The route's kills so far over its total.
    RemainingEnemies = story->totalEnemiesInMileStone;
    // The two fields trade roles in a story: RemainingEnemies holds the total and totalEnemies the
    // kills, hence the swapped arguments. With 12 kills of 20 the text reads "12 / 20".
    totalEnemies = story->enemyKill;
    showCount(totalEnemies, RemainingEnemies, true);
  } else if (infinite == true) {
    if (RemainingEnemies != 0) {
      flagHintShown_ = false;
    } else if (!flagHintShown_) {
      // Once per stretch of no enemies, so the hint can go away again after its time.
      flagHintShown_ = true;
      if (captureFlagInicator) captureFlagInicator->setActive(true);
      if (isDisableFlagIndicator) startRoutine(DisbaleFlagIndicator());
    }
    showCount(RemainingEnemies, 0, false);
  }
}

void EnemyCounter::showCount(int first, int second, bool pair) {
  if (!RemainingText) return;
  // The second number is ignored for a single count, and a change of form alone, from "3 / 0" to
  // "3", still forces a rebuild.
  if (shownCountValid_ && first == shownFirst_ && (!pair || second == shownSecond_) && pair == shownPair_) return;
  RemainingText->text = pair ? fmt::format("{} / {}", first, second) : iw::text::decimal(first);
  shownFirst_ = first;
  shownSecond_ = second;
  shownPair_ = pair;
  shownCountValid_ = true;
}

void EnemyCounter::CheckPickUpGunsDetails() {
  // The || stops at the first weapon dropped, so one call makes at most one switch.
  if (dropIfEmpty(ak47PickUp_Weapon, kFirstRegularWeapon) || dropIfEmpty(scriflePickUp_Weapon, kSecondRegularWeapon)) {
    isPickUpGun = false;
  }
}

bool EnemyCounter::dropIfEmpty(const iw::Handle<iw::kit::Weapon>& weapon, int fallback) {
  // A weapon that is not active in the scene counts as not empty, so only one in use can trigger
  // the switch.
  if (!weapon || !weapon->gameObject().activeInHierarchy() || weapon->bulletsLeft != 0 || weapon->ammo != 0) {
    return false;
  }
  weapon->haveWeapon = false;
  weapon->cycleSelect = false;
  MatchLinks::of(engine()).switchWeapon(fallback);
  return true;
}

void EnemyCounter::FlagCaptured() {
  // GameStat is looked up on this same object; without it a capture is only logged.
  if (GameStat* stat = getComponent<GameStat>()) stat->CompleteFun();
  iw::logInfo("Call From FlagCaptured");
}

iw::Routine EnemyCounter::DisbaleFlagIndicator() {
  // A pause sets the time scale to 0 and so holds the hint up longer.
  co_await iw::seconds(flagDisableTime);
  if (captureFlagInicator) captureFlagInicator->setActive(false);
}

void EnemyCounter::DisableAllFlags() {
  for (const iw::Handle<iw::GameObject>& flag : levelFlags) {
    if (flag) flag->setActive(false);
  }
}

void EnemyCounter::CheckPlayerHealth() {
  auto* player = engine().findFirstObjectOfType<iw::kit::PlayerCharacter>();
  if (!player || !medicKitBtnAnimation || !medicKitImage) return;
  // The enabled() tests limit the work to the moment of crossing. Exactly 45 meets neither
  // condition, so the warning stays as it was: 44 starts it, 45 keeps it, 46 ends it.
  if (player->hitPoints < kLowHealth && !medicKitBtnAnimation->enabled()) {
    medicKitBtnAnimation->setEnabled(true);
    medicKitImage->color = iw::Color{1.0f, 0.0f, 0.0f, 1.0f};
  } else if (player->hitPoints > kLowHealth && medicKitBtnAnimation->enabled()) {
    medicKitBtnAnimation->setEnabled(false);
    medicKitImage->color = iw::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Undoes whatever scale the image had when the animation stopped.
    medicKitImage->transform().setLocalScale(iw::Vector3{1.0f});
  }
}
