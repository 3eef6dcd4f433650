/*
 * Runs the talent screen on top of the profile, which holds the lasting values while the
 * class-wide counters mirror them. Enabling the screen loads the counters and fills the tiles. A
 * press of the upgrade button only checks the balance and starts a routine; that routine spins the
 * highlights, charges the price, hands the drawn talent to CheckUnlockItems and opens the popup.
 * The drawn index travels between these steps in randomNumber, and upgradePriceIndex selects the
 * price until the routine moves it on.
 */
#include "frontend/TalentsManager.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "frontend/MainMenuController.h"
#include "frontend/MenuWidgets.h"
#include "kit/TouchControls.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"

thread_local int TalentsManager::healtheCounter = 0;
thread_local int TalentsManager::coinsCounter = 0;
thread_local int TalentsManager::bulletsCounter = 0;
thread_local int TalentsManager::reloadCounter = 0;
thread_local int TalentsManager::fireCounter = 0;
thread_local int TalentsManager::powerCounter = 0;
thread_local int TalentsManager::upgradePriceIndex = 0;
thread_local int TalentsManager::combatValue = 0;

namespace {
// The constant exists so that the registration runs during static initialization. The counters are
// thread_local, so the reset clears the copies of the thread that runs it.
const bool kReset = iw::registerClassStateReset([] {
  for (int t = 0; t < TalentsManager::kTalentCount; ++t) TalentsManager::LevelCounter(t) = 0;
  TalentsManager::upgradePriceIndex = 0;
  TalentsManager::combatValue = 0;
});

constexpr float kPopupPictureSize = 345.0f;

// Entry `i` of a per-level table; a table shorter than the five levels reads 0 past its end.
int at(const std::vector<int>& table, int i) {
  // With a table of {5, 10, 15}, entry 2 gives 15 and entry 3 gives 0, so a level beyond a short
  // table adds nothing to the combat value.
  return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : 0;
}

// An unset label is skipped, so callers need no check of their own for widgets the scene leaves
// out.
void setText(const iw::Handle<iw::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void setShown(const iw::Handle<iw::Image>& image, bool shown) {
  if (image) image->gameObject().setActive(shown);
}
}  // namespace

void TalentsManager::ItemsList::reflect(iw::FieldList<ItemsList>& f) {
  f.field("itemsUnlockedNames", &ItemsList::itemsUnlockedNames)
      .field("itemsPopupName", &ItemsList::itemsPopupName)
      .field("itemsUnlockedMsg", &ItemsList::itemsUnlockedMsg)
      .field("itemsUnlockedText", &ItemsList::itemsUnlockedText)
      .field("itemsLvlText", &ItemsList::itemsLvlText)
      .field("itemsLvlValue", &ItemsList::itemsLvlValue)
      .field("itemsLvlNumber", &ItemsList::itemsLvlNumber)
      .field("itemsCombatLvl", &ItemsList::itemsCombatLvl)
      .field("highlightImages", &ItemsList::highlightImages)
      .field("itemsLockedImages", &ItemsList::itemsLockedImages)
      .field("itemsUnlockedSprite", &ItemsList::itemsUnlockedSprite);
}

void TalentsManager::reflect(iw::FieldList<TalentsManager>& f) {
  // The keys are plain strings, spelling included: renaming a member in C++ does not rename its
  // key, and data that uses the old key depends on it staying as it is.
  f.field("itemsList", &TalentsManager::itemsList)
      .field("upgradePrices", &TalentsManager::upgradePrices)
      .field("upgradePriceText", &TalentsManager::upgradePriceText)
      .field("upgradeValue", &TalentsManager::upgradeValue)
      .field("mainCombatValue", &TalentsManager::mainCombatValue)
      .field("upgradeBtn", &TalentsManager::upgradeBtn)
      .field("unlockedPopup", &TalentsManager::unlockedPopup)
      .field("popupTitle", &TalentsManager::popupTitle)
      .field("popupMsg", &TalentsManager::popupMsg)
      .field("popupItem", &TalentsManager::popupItem)
      .field("popupItemCuurentValue", &TalentsManager::popupItemCuurentValue)
      .field("popupItemNextValue", &TalentsManager::popupItemNextValue)
      .field("popupCurrentCombatValue", &TalentsManager::popupCurrentCombatValue)
      .field("popupNextCombatValue", &TalentsManager::popupNextCombatValue)
      .field("popupCurrentLvl", &TalentsManager::popupCurrentLvl)
      .field("popupNextLvl", &TalentsManager::popupNextLvl)
      .field("popupUnlock", &TalentsManager::popupUnlock)
      .field("audioSource", &TalentsManager::audioSource)
      .field("audioClip", &TalentsManager::audioClip)
      .method("UpgradeBtnClick", &TalentsManager::UpgradeBtnClick)
      .method("UnlockedPopupDisable", &TalentsManager::UnlockedPopupDisable);
}

int& TalentsManager::LevelCounter(int index) {
  static thread_local int unused = 0;
  switch (index) {
    case 0:
      return healtheCounter;
    case 1:
      return coinsCounter;
    case 2:
      return bulletsCounter;
    case 3:
      return reloadCounter;
    case 4:
      return fireCounter;
    case 5:
      return powerCounter;
    default:
      // Zeroed on each request, so a value written through an earlier bad index is never read
      // back.
      return unused = 0;
  }
}

void TalentsManager::setUpgradeInteractable(bool on) {
  if (upgradeBtn) upgradeBtn->interactable = on;
}

// The price index doubles as the purchase count, because each purchase moves it on by one: at 3,
// three upgrades are bought and upgradePrices[3] is the next price.
void TalentsManager::showUpgradeCount() {
  setText(upgradeValue, "Upgraded  " + iw::text::decimal(upgradePriceIndex) + "  times");
}

void TalentsManager::showNotEnoughCoins() {
  if (auto popup = GenericPopup::Instance()) popup->SetMessageText("Failed", "You have Not Enough Coins for Upgarde");
}

// Used both when the screen loads and right after a purchase, so a tile looks the same either way.
void TalentsManager::showBought(const ItemsList& item, int level) {
  setText(item.itemsLvlText, "Lvl " + iw::text::decimal(level));
  setShown(item.itemsLockedImages, false);
  setText(item.itemsUnlockedText, item.itemsUnlockedNames);
}

// Reloads the counters from the profile on each enable; keys that were never stored read as 0. The
// price index has to be loaded before pricesLeft() is asked, and the levels before the tiles are
// written.
void TalentsManager::CheckIntialInfo() {
  upgradePriceIndex = GameConfiguration::GetIntegerKeyValue(GameConfiguration::PriceIndexKey, 0);
  iw::logInfo("Upgrade Price : " + iw::text::decimal(upgradePriceIndex));
  for (int t = 0; t < kTalentCount; ++t) {
    LevelCounter(t) = GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemLevelKey(t), 0);
  }
  // The index equals the list size once the last price is paid: with 24 prices, index 24 means
  // nothing is left to buy, and indexing the list would run past its end.
  if (!pricesLeft()) {
    setText(upgradePriceText, "Full");
    setUpgradeInteractable(false);
  } else {
    setText(upgradePriceText, iw::text::decimal(upgradePrices[static_cast<std::size_t>(upgradePriceIndex)]));
  }
  // Bounded by both the talent count and the tile list, since the scene may hold fewer tiles than
  // there are counters. Tiles whose unlocked flag is not 1 keep the look the scene gave them.
  for (int t = 0; t < kTalentCount && t < static_cast<int>(itemsList.size()); ++t) {
    const int unlocked = GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(t), 0);
    if (unlocked != 1) continue;
    showBought(itemsList[static_cast<std::size_t>(t)], LevelCounter(t));
    iw::logInfo("Unlocked Items : " + iw::text::decimal(unlocked));
  }
  showUpgradeCount();
  combatValue = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CombatValueKey, 0);
  setText(mainCombatValue, iw::text::decimal(combatValue));
  iw::logInfo("Combat Value  : " + iw::text::decimal(combatValue));
}

void TalentsManager::UpgradeBtnClick() {
  if (pricesLeft()) {
    currentCash = GameConfiguration::GetTotalCash();
    // A balance equal to the price is enough. Nothing is charged here; the routine takes the cash
    // after the spins.
    if (currentCash < upgradePrices[static_cast<std::size_t>(upgradePriceIndex)]) {
      showNotEnoughCoins();
    } else {
      // Disabled before the routine starts, so that a second press cannot start another roulette
      // while this one is waiting between spins.
      setUpgradeInteractable(false);
      startRoutine(UnlockOrUpgradeItems());
    }
  }
  MainMenuController::Click();
}

// Each spin draws a new talent, and the draw of the last spin is the one that gets upgraded. The
// 19 spins of 0.1 s take about 1.9 s, during which other code runs, so balance and price are
// checked again before anything is charged.
iw::Routine TalentsManager::UnlockOrUpgradeItems() {
  const int talents = static_cast<int>(itemsList.size());
  for (int spin = 0; spin < kSpins; ++spin) {
    randomNumber = engine().random().range(0, talents);
    if (talents > 0) setShown(itemsList[static_cast<std::size_t>(randomNumber)].highlightImages, true);
    co_await iw::seconds(kSpinSeconds);
    // Clears every tile instead of just the drawn one, so no highlight is left on when the next
    // spin lights its own.
    for (const ItemsList& item : itemsList) setShown(item.highlightImages, false);
    if (audioSource && audioClip) {
      audioSource->clip = audioClip;
      audioSource->play();
    }
  }
  // The balance is read again: it may have changed while the roulette ran.
  currentCash = GameConfiguration::GetTotalCash();
  if (!pricesLeft() || currentCash - upgradePrices[static_cast<std::size_t>(upgradePriceIndex)] < 0) {
    showNotEnoughCoins();
    co_return;
  }
  // Copied before upgradePriceIndex moves on, so the amount spent and the amount taken from
  // currentCash are the same.
  const int price = upgradePrices[static_cast<std::size_t>(upgradePriceIndex)];
  MenuWidgets::spend(currentCash, price, "TalentUpgrade");
  currentCash -= price;
  CheckUnlockItems(randomNumber);
  upgradePriceIndex += 1;
  // Stored right after the increment, so the profile and the counter agree on the next price when
  // the screen is enabled again.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::PriceIndexKey, upgradePriceIndex);
  if (pricesLeft()) {
    setText(upgradePriceText, iw::text::decimal(upgradePrices[static_cast<std::size_t>(upgradePriceIndex)]));
    showUpgradeCount();
    setUpgradeInteractable(true);
  } else {
    setText(upgradePriceText, "Full");
  }
  UnlockedPopupEnable();
}

// Raises one talent by a level and writes the result to the profile, the tile and the popup
// labels. An index without a tile or counter, or a talent already at level 4, returns before
// anything is changed.
void TalentsManager::CheckUnlockItems(int index) {
  if (index < 0 || index >= kTalentCount || index >= static_cast<int>(itemsList.size())) return;
  // A reference to the class-wide counter: the increment below is at once visible to whoever reads
  // the levels.
  int& level = LevelCounter(index);
  if (level >= kMaxLevel) return;
  const ItemsList& item = itemsList[static_cast<std::size_t>(index)];
  // The current values must be written before the level goes up, because the same tables are read
  // again afterwards for the next values.
  setText(popupItemCuurentValue, "+ " + iw::text::decimal(at(item.itemsLvlValue, level)) + "%");
  setText(popupCurrentCombatValue, iw::text::decimal(at(item.itemsCombatLvl, level)));
  // Adds the points of the level being left to the stored total. With points {10, 20, 30}, a
  // stored 100 and level 0, the total becomes 110; the following upgrade adds 20 and makes it 130.
  combatValue =
      GameConfiguration::GetIntegerKeyValue(GameConfiguration::CombatValueKey, 0) + at(item.itemsCombatLvl, level);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::CombatValueKey, combatValue);
  setText(mainCombatValue, iw::text::decimal(combatValue));
  level += 1;
  setText(popupNextCombatValue, iw::text::decimal(at(item.itemsCombatLvl, level)));
  setText(popupCurrentLvl, iw::text::decimal(level));
  setText(popupItemNextValue, iw::text::decimal(at(item.itemsLvlValue, level)));
  setText(popupNextLvl, iw::text::decimal(level + 1));
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(index), 1);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(index), level);
  showBought(item, level);
  engine().note("talent", iw::text::decimal(index) + " level " + iw::text::decimal(level));
  OrbelAnalyticsManager::Log("Talnt_" + iw::text::decimal(index) + " _lvl_" + iw::text::decimal(level) +
                             (index == 2 ? "_unlocked" : "_unlock"));
}

void TalentsManager::UnlockedPopupEnable() {
  // With an empty tile list there is no entry to describe, so the popup stays closed.
  if (randomNumber < 0 || randomNumber >= static_cast<int>(itemsList.size())) return;
  const ItemsList& item = itemsList[static_cast<std::size_t>(randomNumber)];
  if (popupUnlock) {
    popupUnlock->sprite = item.itemsUnlockedSprite;
    if (auto* rect = popupUnlock->gameObject().getComponent<iw::RectTransform>()) {
      // Gives the picture one fixed square size, whichever talent's sprite was just put in.
      rect->sizeDelta = iw::Vector2{kPopupPictureSize, kPopupPictureSize};
    }
  }
  setText(popupTitle, item.itemsUnlockedNames);
  setText(popupMsg, item.itemsUnlockedMsg);
  setText(popupItem, item.itemsPopupName);
  if (unlockedPopup) unlockedPopup->setActive(true);
}

void TalentsManager::UnlockedPopupDisable() {
  if (unlockedPopup) unlockedPopup->setActive(false);
}

void TalentsManager::update() {
  const bool down = iw::kit::TouchControls::of(engine()).pointer().has_value();
  // Only the frame in which a press begins closes the popup. A pointer held since the frame before
  // does not, so a popup opened under a held finger stays until the next press.
  if (down && !pointerWasDown_) UnlockedPopupDisable();
  pointerWasDown_ = down;
}
