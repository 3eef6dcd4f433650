/*
 * Runs the weapon shop, where one index ties everything together: slot i has its item, its
 * highlight, its lock picture and catalogue entry i. The slot on show is held in counter, which
 * NewGunSelectON() sets before InitItem() redraws the panel from it, and the purchase and select
 * buttons act on that same slot. Ownership and the chosen weapon are kept in the profile, so
 * buying writes there first and redraws afterwards. The stat bars work apart from this:
 * aimBarsAt() only sets targets, and update() moves the bars towards them.
 */
#include "frontend/ItemSelectionManager.h"

#include <fmt/format.h>

#include <iterator>

#include "analytics/OrbelAnalyticsManager.h"
#include "combat/WeaponTable.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneError.h"
#include "engine/ui/Button.h"
#include "frontend/MainMenuController.h"
#include "frontend/MenuWidgets.h"
#include "hud/TopBarGameplay.h"
#include "kit/ProfileKeys.h"
#include "profile/GameConfiguration.h"

using iw::kit::ProfileKeys;
using MenuWidgets::show;
using MenuWidgets::write;

thread_local iw::Handle<ItemSelectionManager> ItemSelectionManager::instance;

namespace {
// A namespace constant, so the reset is registered during static initialisation; it empties the
// handle of the thread that runs it.
const bool kReset = iw::registerClassStateReset([] { ItemSelectionManager::instance = {}; });

// A stat bar, its number and its target, in the order the panel shows them.
struct StatBar {
  // Pointers to members rather than to objects, so one constant table serves whichever shop
  // update() runs on.
  iw::Handle<iw::Image> ItemSelectionManager::*bar;
  iw::Handle<iw::Text> ItemSelectionManager::*number;
  float ItemSelectionManager::*target;
};
// The row number also indexes shownNumbers_, so a new row here needs an entry there.
constexpr StatBar kBars[] = {
    {&ItemSelectionManager::itemDamageBar, &ItemSelectionManager::itemDamageTxt, &ItemSelectionManager::itemDamage},
    {&ItemSelectionManager::itemAccuracyBar, &ItemSelectionManager::itemAccuracyTxt,
     &ItemSelectionManager::itemAccuracy},
    {&ItemSelectionManager::itemRangeBar, &ItemSelectionManager::itemRangeTxt, &ItemSelectionManager::itemRange},
    {&ItemSelectionManager::itemFirerateBar, &ItemSelectionManager::itemFirerateTxt,
     &ItemSelectionManager::itemFireRate},
    {&ItemSelectionManager::itemMobilityBar, &ItemSelectionManager::itemMobilityTxt,
     &ItemSelectionManager::itemMobility},
};

// Used only by the load check; the running shop gets its list from WeaponTable::catalogue().
constexpr const char* kCatalogue = "WeaponsData";

void checkCount(iw::LoadContext& context, const char* field, std::size_t count, std::size_t slots) {
  if (count != slots) context.fieldError(field, fmt::format("holds {} entries for {} shop slots", count, slots));
}

// Slot i shows catalogue entry i, so every per-slot list has one entry per catalogue entry.
void checkScene(const ItemSelectionManager& shop, iw::LoadContext& context) {
  std::size_t slots = shop.itemsList.size();
  checkCount(context, "selectedIndicator", shop.selectedIndicator.size(), slots);
  checkCount(context, "LockImages", shop.LockImages.size(), slots);
  // A missing catalogue is turned into a field error, so the selectedGun check below still runs
  // and is reported as well.
  try {
    std::size_t weapons = iw::dataAssetsOf(context.engine()).get<WeaponsData>(kCatalogue).weaponsList.size();
    if (weapons != slots) {
      context.fieldError("itemsList", fmt::format("holds {} shop slots for {} catalogue weapons", slots, weapons));
    }
  } catch (const iw::SceneError& error) {
    context.fieldError("itemsList", fmt::format("no weapon catalogue to match: {}", error.what()));
  }
  // With 8 slots, 0 to 7 pass. An empty itemsList makes every value fail, since there is no slot
  // to start on.
  if (shop.selectedGun < 0 || static_cast<std::size_t>(shop.selectedGun) >= slots) {
    context.fieldError("selectedGun", fmt::format("names slot {} of {}", shop.selectedGun, slots));
  }
}
}  // namespace

void ItemSelectionManager::reflect(iw::FieldList<ItemSelectionManager>& f) {
  // The handles are not marked as required here; the methods cope with unset ones, while
  // checkScene, attached at the end, covers the list lengths and the starting slot.
  f.field("gunSelectionTutorialPanel", &ItemSelectionManager::gunSelectionTutorialPanel)
      .field("gunMedicSelectionPanel", &ItemSelectionManager::gunMedicSelectionPanel)
      .field("selectedIndicator", &ItemSelectionManager::selectedIndicator)
      .field("LockImages", &ItemSelectionManager::LockImages)
      .field("itemsList", &ItemSelectionManager::itemsList)
      .field("cashTxt", &ItemSelectionManager::cashTxt)
      .field("selectBtn", &ItemSelectionManager::selectBtn)
      .field("purchaseBtn", &ItemSelectionManager::purchaseBtn)
      .field("backBtn", &ItemSelectionManager::backBtn)
      .field("selectedGun", &ItemSelectionManager::selectedGun)
      .field("itemViewCamera", &ItemSelectionManager::itemViewCamera)
      .field("itemNameTxt", &ItemSelectionManager::itemNameTxt)
      .field("itemPriceTxt", &ItemSelectionManager::itemPriceTxt)
      .field("itemDamageBar", &ItemSelectionManager::itemDamageBar)
      .field("itemAccuracyBar", &ItemSelectionManager::itemAccuracyBar)
      .field("itemRangeBar", &ItemSelectionManager::itemRangeBar)
      .field("itemFirerateBar", &ItemSelectionManager::itemFirerateBar)
      .field("itemMobilityBar", &ItemSelectionManager::itemMobilityBar)
      .field("itemDamageTxt", &ItemSelectionManager::itemDamageTxt)
      .field("itemAccuracyTxt", &ItemSelectionManager::itemAccuracyTxt)
      .field("itemRangeTxt", &ItemSelectionManager::itemRangeTxt)
      .field("itemFirerateTxt", &ItemSelectionManager::itemFirerateTxt)
      .field("itemMobilityTxt", &ItemSelectionManager::itemMobilityTxt)
      .field("UnlockedSOund", &ItemSelectionManager::UnlockedSOund)
      .field("RewardPanel2", &ItemSelectionManager::RewardPanel2)
      .method("NewGunSelectON", &ItemSelectionManager::NewGunSelectON)
      .method("OnPurchaseBtnClick", &ItemSelectionManager::OnPurchaseBtnClick)
      .method("OnSelectBtnClick", &ItemSelectionManager::OnSelectBtnClick)
      .method("OnBackBtnCLick", &ItemSelectionManager::OnBackBtnCLick)
      .method("playBtnSound", &ItemSelectionManager::playBtnSound)
      .method("SetGunNumberForKit", &ItemSelectionManager::SetGunNumberForKit)
      .method("PlayGunUnclockSound", &ItemSelectionManager::PlayGunUnclockSound)
      .method("AwardPanelFalse2", &ItemSelectionManager::AwardPanelFalse2)
      .method("OnWatchVideoBtnClick", &ItemSelectionManager::OnWatchVideoBtnClick)
      .method("OnWatchVideoBtnClick2", &ItemSelectionManager::OnWatchVideoBtnClick2)
      .check(checkScene);
}

// --- Set-up ------------------------------------------------------------------------------------

void ItemSelectionManager::awake() {
  // A second copy stops here, before its buttons are wired up.
  if (!iw::claimSingleInstance(instance, *this)) return;
  iw::callOnClick(selectBtn, *this, &ItemSelectionManager::OnSelectBtnClick);
  iw::callOnClick(purchaseBtn, *this, &ItemSelectionManager::OnPurchaseBtnClick);
  iw::callOnClick(backBtn, *this, &ItemSelectionManager::OnBackBtnCLick);
}

void ItemSelectionManager::onEnable() {
  // The tutorial panel shows as long as the tutorial status is 0. The camera is switched on again
  // here because OnSelectBtnClick() turns it off.
  show(gunSelectionTutorialPanel, GameConfiguration::GetTutorialStatus() == 0);
  show(itemViewCamera, true);
}

void ItemSelectionManager::start() {
  // The order matters: ownership and trial flags are settled first, because the drawing steps read
  // them through available(). NewGunSelectON() comes last and moves counter to selectedGun, which
  // brings price and buttons into line with the slot shown.
  SetWeaponsByDefault();
  InitializeValues();
  NewGunSelectON(selectedGun);
}

void ItemSelectionManager::onDestroy() {
  // Only the registered shop clears the handle; a duplicate being destroyed must not unregister
  // the one in use.
  if (instance.get() == this) instance = {};
}

void ItemSelectionManager::SetWeaponsByDefault() {
  // Each start puts the kit back on weapon 1, even when there is no catalogue; OnSelectBtnClick()
  // overwrites it with the slot chosen.
  ProfileKeys::SelectedGun.write(engine().prefs(), 1);
  std::vector<WeaponsData::Weapons>* list = WeaponTable::catalogue(*this);
  if (!list) return;
  for (WeaponsData::Weapons& entry : *list) {
    // Weapons the catalogue marks as bought get the same key and value that a purchase writes.
    // Others are left alone, so earlier purchases stay.
    if (entry.isBought) GameConfiguration::SetIntegerKeyValue(entry.weaponName, 1);
    // Entries are changed in place through the catalogue pointer, so a trial does not carry over
    // into this start.
    entry.isTrialStart = false;
  }
}

void ItemSelectionManager::InitializeValues() {
  for (int i = 0; i < static_cast<int>(selectedIndicator.size()); ++i) {
    show(selectedIndicator[i], false);
    ItemAttributes* item = slotItem(i);
    const WeaponsData::Weapons* entry = weapon(i);
    if (item && entry) write(item->itemName, entry->weaponDisplayName);
  }
  InitItem();
  // InitItem() has just shown the slot in counter, which may not be selectedGun, so all slots are
  // hidden before the starting one is shown.
  for (int i = 0; i < static_cast<int>(itemsList.size()); ++i) showSlot(i, false);
  showSlot(selectedGun, true);
  MenuWidgets::showAt(selectedIndicator, selectedGun, true);
  if (const WeaponsData::Weapons* entry = weapon(selectedGun)) {
    write(itemNameTxt, entry->weaponDisplayName);
    aimBarsAt(*entry);
  }
}

// --- The panel ---------------------------------------------------------------------------------

void ItemSelectionManager::update() {
  for (std::size_t k = 0; k < std::size(kBars); ++k) {
    const iw::Handle<iw::Image>& bar = this->*kBars[k].bar;
    if (!bar) continue;
    // Targets run on a scale of 100 and fills from 0 to 1: a damage of 80 aims the bar at 0.8. The
    // number follows the moving bar, not the target, and is cut to a whole: a fill of 0.734 reads
    // 73.
    MenuWidgets::easeFill(bar, this->*kBars[k].target / 100.0f);
    // The number is rewritten only when the whole value shown changes.
    int number = static_cast<int>(bar->fillAmount * 100.0f);
    if (number == shownNumbers_[k]) continue;
    shownNumbers_[k] = number;
    write(this->*kBars[k].number, std::to_string(number));
  }
}

void ItemSelectionManager::NewGunSelectON(int i) {
  // A bad index is logged and changes nothing, so counter stays on the slot already shown.
  if (i < 0 || i >= static_cast<int>(itemsList.size())) {
    iw::logError(
        fmt::format("{}: there is no shop slot {} to show ({} slots)", gameObject().path(), i, itemsList.size()));
    return;
  }
  // Set before InitItem(), which draws whichever slot counter names.
  counter = i;
  playBtnSound();
  for (const auto& highlight : selectedIndicator) show(highlight, false);
  MenuWidgets::showAt(selectedIndicator, i, true);
  InitItem();
}

// Brings the whole panel into line with counter and the profile. It can be called again at any
// time, and is after a purchase, when it swaps the purchase button for the select button.
void ItemSelectionManager::InitItem() {
  write(cashTxt, std::to_string(GameConfiguration::GetTotalCash()));
  for (int i = 0; i < static_cast<int>(itemsList.size()); ++i) {
    const WeaponsData::Weapons* entry = weapon(i);
    // Locks are only taken away, never put back: one hidden for an available weapon stays hidden
    // on later calls.
    if (entry && available(*entry)) MenuWidgets::showAt(LockImages, i, false);
  }
  for (int i = 0; i < static_cast<int>(itemsList.size()); ++i) {
    if (i != counter) showSlot(i, false);
  }
  const WeaponsData::Weapons* entry = weapon(counter);
  // Without a catalogue entry the other slots are already hidden, but name, price, bars and
  // buttons keep what they last showed.
  if (!entry) return;
  showSlot(counter, true);
  write(itemNameTxt, entry->weaponDisplayName);
  aimBarsAt(*entry);
  // Exactly one of the two buttons is on. A weapon on trial takes this branch too and reads
  // "Owned".
  if (available(*entry)) {
    show(selectBtn, true);
    show(purchaseBtn, false);
    write(itemPriceTxt, "Owned");
  } else {
    show(purchaseBtn, true);
    show(selectBtn, false);
    write(itemPriceTxt, std::to_string(entry->priceCoins));
  }
}

bool ItemSelectionManager::IsWeaponBought() {
  const WeaponsData::Weapons* entry = weapon(counter);
  return entry && WeaponTable::owned(*entry);
}

// --- Buying and choosing -----------------------------------------------------------------------

void ItemSelectionManager::OnPurchaseBtnClick() {
  playBtnSound();
  const WeaponsData::Weapons* entry = weapon(counter);
  if (!entry) return;
  int cash = GameConfiguration::GetTotalCash();
  // A price equal to the balance goes through: 1500 cash buys a weapon at 1500, 1499 does not.
  if (entry->priceCoins > cash) {
    // Short of cash: the coin-bundle screen, as the top bar's plus button opens it.
    if (auto topBar = TopBarGameplay::Instance()) topBar->CashPlusBtnClick();
    return;
  }
  MenuWidgets::spend(cash, entry->priceCoins, entry->weaponName);
  auto analytics = OrbelAnalyticsManager::Instance();
  // Events count weapons from 1, so slot 0 is reported as 1.
  if (analytics) analytics->LogEvent(OrbelAnalyticsEvent::WeaponPurchased, counter + 1);
  // This key is what marks the weapon as bought; it is written before InitItem() below so that the
  // redraw finds the new state.
  GameConfiguration::SetIntegerKeyValue(entry->weaponName, 1);
  if (ItemAttributes* item = slotItem(counter)) {
    // Buying also makes the weapon the selected item, under the item's own itemIndex rather than
    // the slot number. The kit's number is left for OnSelectBtnClick() to write.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedItemKey, item->itemIndex);
  }
  if (analytics) analytics->LogEvent(entry->weaponDisplayName + "_Buy");
  PlayGunUnclockSound();
  InitItem();
}

void ItemSelectionManager::OnSelectBtnClick() {
  ItemAttributes* item = slotItem(counter);
  // Saving depends on ownership, but the steps after this block do not: the camera goes off either
  // way, and the panels change whenever there is a menu.
  if (item && IsWeaponBought()) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedItemKey, item->itemIndex);
    // One choose button serves every slot, so it also hands the kit the weapon shown: slot i
    // shows the kit's weapon number i.
    SetGunNumberForKit(counter);
  }
  show(itemViewCamera, false);
  if (auto menu = MainMenuController::instance) {
    playBtnSound();
    show(gunMedicSelectionPanel, true);
    show(menu->ItemSelectionPanel, false);
  }
}

void ItemSelectionManager::OnBackBtnCLick() {
  auto menu = MainMenuController::instance;
  // Without a menu there is no panel to return to, so the click has no effect, not even a sound.
  if (!menu) return;
  playBtnSound();
  show(menu->ItemSelectionPanel, false);
  // Story goes back to choosing a mode; another mode goes back to its levels, and then the shop
  // object itself is switched off too.
  if (GameConfiguration::ChoseMode(GameMode::Story)) {
    show(menu->modeSelectionPanel, true);
  } else if (GameConfiguration::GetGameMode()) {
    menu->ShowLevelSelection(true);
    gameObject().setActive(false);
  }
}

void ItemSelectionManager::SetGunNumberForKit(int n) { ProfileKeys::SelectedGun.write(engine().prefs(), n); }

void ItemSelectionManager::playBtnSound() { MainMenuController::Click(); }

void ItemSelectionManager::PlayGunUnclockSound() {
  // The sound plays only when the profile's sound setting is 1 and a source is assigned.
  if (ProfileKeys::Sound.read(engine().prefs()) == 1 && UnlockedSOund) UnlockedSOund->play();
}

void ItemSelectionManager::AwardPanelFalse2() {
  show(RewardPanel2, false);
  show(itemViewCamera, true);
}

// --- Slots -------------------------------------------------------------------------------------

WeaponsData::Weapons* ItemSelectionManager::weapon(int slot) {
  // The list is looked up once and kept; while it is null, each call tries again. The pointer
  // returned leads into the catalogue itself, so callers see flag changes at once, and it holds
  // only while the list is not resized.
  if (!catalogue_) catalogue_ = WeaponTable::catalogue(*this);
  if (!catalogue_ || slot < 0 || slot >= static_cast<int>(catalogue_->size())) return nullptr;
  return &(*catalogue_)[slot];
}

ItemAttributes* ItemSelectionManager::slotItem(int slot) const {
  // Null stands for an index out of range as well as for an empty entry in the list, so callers
  // test the result before using it.
  if (slot < 0 || slot >= static_cast<int>(itemsList.size())) return nullptr;
  return itemsList[slot].get();
}

bool ItemSelectionManager::available(const WeaponsData::Weapons& entry) {
  // Wider than IsWeaponBought(), which leaves trials out. InitItem() uses this one for locks and
  // buttons, OnSelectBtnClick() the narrower one before it saves a choice.
  return WeaponTable::owned(entry) || entry.isTrialStart;
}

void ItemSelectionManager::aimBarsAt(const WeaponsData::Weapons& entry) {
  // Sets targets only; update() does the moving. The names do not line up for two of them: the
  // range bar shows scopeValue and the fire rate bar shows aimValue.
  itemDamage = entry.damageValue;
  itemAccuracy = entry.accuracyValue;
  itemRange = entry.scopeValue;
  itemFireRate = entry.aimValue;
  itemMobility = entry.mobility;
}

void ItemSelectionManager::showSlot(int slot, bool shown) {
  if (ItemAttributes* item = slotItem(slot)) show(item->itemObject, shown);
}
