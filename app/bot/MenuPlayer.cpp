/*
 * Plays the menu in small steps: when a tap is due, a step finds the screen in front and lets that
 * screen's handler act, and a later step reads the outcome. Handlers keep their place in fields
 * instead of waiting; arrive() resets those of the visit, while the prices seen last through the
 * session. Those prices decide which later errands pay, with the next better weapon's price set
 * aside first. arrive() has to come before the steps of a visit, and a stored failure ends the
 * work for good.
 */
#include "app/bot/MenuPlayer.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/TouchControls.h"

namespace iw::app {
namespace {

constexpr double kTapInterval = 0.25;  // seconds of real time between two taps
constexpr int kUpgradesPerVisit = 3;
// The roulette of the talents screen spins for about two seconds before the upgrade is paid.
constexpr double kRouletteSeconds = 2.2;
// Marks a price as looked up with nothing left to buy, as opposed to an empty optional, which
// means not looked up yet.
constexpr int kNoPrice = std::numeric_limits<int>::max();

constexpr int kRetries = 3;  // failed connectivity checks in a row after which the bot stops trying

const std::string kConnectivityAlert = "InternetCheck/retryPanel";
const std::string kCanvas = "MenuCanvas/";
const std::string kPrivacyNotice = kCanvas + "PrivacyNotice";
const std::string kBundles = "CashBundles/CashBundleScreen";
const std::string kDaily = kCanvas + "DailyRewardPanel/DailyRewardDialog";
const std::string kSettings = "Settings";
const std::string kRating = kCanvas + "RateUsPanel";
const std::string kMain = kCanvas + "MainMenuPanel";
const std::string kModes = kCanvas + "ModeSelectionPanel";
const std::string kMaps = kCanvas + "LevelSelectionPanel/MapPanel";
const std::string kLevels = kCanvas + "LevelSelectionPanel/LevelGrid";
const std::string kLevelCash = kCanvas + "LevelSelectionPanel/Cash";
const std::string kShop = kCanvas + "WeaponShop";
const std::string kConsumables = kCanvas + "GrenadeMedikitPanel";
const std::string kTalents = kCanvas + "TalentsPanel";
const std::string kSquad = kCanvas + "TeamSelectionPanel";

// Every screen shows the cash.
const std::string kCashLabels[] = {kMain + "/Cash",        kLevelCash,         kShop + "/Cash",
                                   kConsumables + "/Cash", kTalents + "/Cash", kSquad + "/Cash"};

// The highest index of `prices` that is owned (no price), or -1.
int bestOwned(const std::vector<std::optional<int>>& prices) {
  // An owned entry counts even with unowned ones before it: {none, 500, none, 900} gives 2.
  int best = -1;
  for (int i = 0; i < static_cast<int>(prices.size()); ++i) {
    if (!prices[i]) best = i;
  }
  return best;
}

}  // namespace

MenuPlayer::MenuPlayer(Engine& engine, bool longSession) : engine_(engine), longSession_(longSession) {}

// Starts a visit with the per-visit progress cleared, so the shop slots and squad members are
// walked again. The prices kept for the session stay, since wantsToShop() and the main screen
// judge by them.
void MenuPlayer::arrive(MenuChoice choice) {
  choice_ = choice;
  ++visits_;
  startedMatch_ = errandsDone_ = squadVisited_ = talentsVisited_ = mapChosen_ = false;
  highlightedMap_ = -1;
  refusal_.reset();
  bought_ = grenadeLooked_ = medikitLooked_ = false;
  upgrades_ = 0;
  slotPrices_.clear();
  memberPrices_.clear();
  shownSlot_ = shownMember_ = -1;
  nextTap_ = engine_.time().unscaledTime + kTapInterval;
}

namespace {
// Whether a known `price` is at most the `share`th part of `cash`.
bool affordable(const std::optional<int>& price, int cash, int share) {
  // The product is taken in long long because a large price times the share could overflow an int.
  // With share 2, a price of 300 passes at 600 cash and fails at 599.
  return price && *price != kNoPrice && static_cast<long long>(*price) * share <= cash;
}
}  // namespace

int MenuPlayer::spare(int cash) const {
  // Weapons come first: until the shop has been seen nothing is spare.
  if (!shopSeen_) return 0;
  // With 1000 cash and a better weapon at 800, 200 is spare. The result goes below zero when the
  // weapon costs more than the cash, and then affordable() turns down even a price of 0.
  return cash - (betterWeaponPrice_ ? *betterWeaponPrice_ : 0);
}

bool MenuPlayer::errandsWorthIt(int cash) const {
  // A price not seen yet counts as not worth a trip here, whereas the main screen takes it as a
  // reason to look.
  return affordable(memberPrice_, spare(cash), 2) || affordable(upgradePrice_, spare(cash), 2);
}

bool MenuPlayer::wantsToShop(int cash) const { return affordable(betterWeaponPrice_, cash, 1) || errandsWorthIt(cash); }

GameObject* MenuPlayer::shown(const std::string& path) const { return engine_.find(path); }

Button* MenuPlayer::button(const std::string& path) const {
  GameObject* object = shown(path);
  return object ? object->getComponent<Button>() : nullptr;
}

bool MenuPlayer::canPress(const std::string& path) const {
  Button* b = button(path);
  return b && b->interactable;
}

// False means nothing was tapped, whether the button is absent, locked or refused the press;
// callers chain a second choice on that.
bool MenuPlayer::press(const std::string& path) {
  Button* b = button(path);
  return b && b->interactable && b->press();
}

std::string MenuPlayer::label(const std::string& path) const {
  GameObject* object = shown(path);
  const Text* text = object ? object->getComponent<Text>() : nullptr;
  return text ? text->text : std::string();
}

std::optional<int> MenuPlayer::number(const std::string& path) const {
  std::string text = label(path);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The label must be a number from end to end, so "Owned" or "Full" gives none, which the shop
  // reads as owned and the talents screen as nothing to buy.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

MenuPlayer::Alert MenuPlayer::onConnectivityAlert() {
  if (!shown(kConnectivityAlert)) {
    // Hidden with the clock going again: the last check passed.
    if (engine_.time().timeScale > 0.0f) failedRetries_ = 0;
    return Alert::None;
  }
  // Real time, as the game's clock stands still under the alert. The tap timer is the one step()
  // uses, so the two never tap closer together than the interval.
  double now = engine_.time().unscaledTime;
  if (now < nextTap_) return Alert::Up;
  nextTap_ = now + kTapInterval;
  // Three presses are made, and the bot gives up only when the alert is still up at the next due
  // tap after the third.
  if (failedRetries_ == kRetries) return Alert::GaveUp;
  ++failedRetries_;
  press(kConnectivityAlert + "/RetryButton");
  return Alert::Up;
}

bool MenuPlayer::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

// Returns true after the Back tap so that the steps go on to the map screen, where onMapScreen()
// restores the map and fails with this reason. Without a Back button it fails at once.
bool MenuPlayer::refuse(std::string why) {
  refusal_ = std::move(why);
  if (!press(kLevels + "/BackButton")) return fail(*refusal_);
  return true;
}

bool MenuPlayer::step() {
  if (failure_) return false;
  // Runs ahead of the tap timer, or the finger would stay down until the next tap is due.
  if (touching_) {
    // A tap on the screen lasts one frame.
    kit::TouchControls::of(engine_).setPointer(std::nullopt);
    touching_ = false;
  }
  if (startedMatch_) return true;  // the match loads behind the loading screen
  double now = engine_.time().unscaledTime;
  if (now < nextTap_) return true;
  nextTap_ = now + kTapInterval;
  // The first label that reads as a number wins; with none on screen the last known cash stays.
  for (const std::string& cash : kCashLabels) {
    if (std::optional<int> shownCash = number(cash)) {
      cashSeen_ = *shownCash;
      break;
    }
  }
  // The screen in front first: dialogs, then the screens that open over others.
  if (onDialogs()) return true;
  if (shown(kTalents)) return onTalents();
  if (shown(kSquad)) return onSquad();
  if (shown(kConsumables)) return onConsumables();
  if (shown(kShop)) return onShop();
  if (shown(kLevels)) return onLevelGrid();
  if (shown(kMaps)) return onMapScreen();
  if (shown(kModes)) return onModeScreen();
  if (shown(kMain)) return onMainScreen();
  // No known screen is up, for instance between two panels: wait and look again.
  return true;
}

bool MenuPlayer::onDialogs() {
  // Each dialog and the tap that closes it (a free claim first, where one is waiting).
  if (shown(kPrivacyNotice)) {
    press(kPrivacyNotice + "/ReadButton");
  } else if (shown(kBundles)) {
    // A claim that goes through leaves the dialog open for this step; once the claim cannot be
    // pressed, a later step closes it.
    if (!press(kBundles + "/ClaimFreeButton")) press(kBundles + "/Close");
  } else if (shown(kDaily)) {
    if (!press(kDaily + "/ClaimButton")) press(kDaily + "/Close");
  } else if (shown(kSettings)) {
    press(kSettings + "/Close");
  } else if (shown(kRating)) {
    press(kRating + "/Stars/Star5");
  } else if (shown(kTalents + "/UnlockedPopup")) {
    // The talent just raised: a tap anywhere closes it.
    kit::TouchControls::of(engine_).setPointer(Vector2{0.5f, 0.5f});
    touching_ = true;
  } else {
    return false;
  }
  // True even when the press failed, so the screens underneath are not touched while a dialog is
  // up.
  return true;
}

bool MenuPlayer::onMainScreen() {
  int cash = number(kMain + "/Cash").value_or(0);
  // A screen not seen yet is worth a look; later ones when their price is half the cash or less.
  auto rich = [this, cash](const std::optional<int>& price) { return !price || affordable(price, spare(cash), 2); };
  if (!freeCashSeen_) {
    // Each flag is set before its tap, so a button that is missing costs one step instead of
    // holding the bot in this branch.
    freeCashSeen_ = true;
    press("TopBar/Bar/PlusButton");
  } else if (!dailySeen_) {
    dailySeen_ = true;
    press(kMain + "/DailyRewardButton");
  } else if (longSession_ && visits_ >= 2 && !settingsSeen_) {
    settingsSeen_ = true;
    press(kMain + "/SettingsButton");
  } else if (longSession_ && visits_ >= 3 && !ratingSeen_) {
    ratingSeen_ = true;
    press(kMain + "/RateUsButton");
  } else if (!squadVisited_ && rich(memberPrice_)) {
    squadVisited_ = true;
    press(kMain + "/TeamButton");
  } else if (!talentsVisited_ && rich(upgradePrice_)) {
    talentsVisited_ = true;
    press(kMain + "/TalentsButton");
  } else {
    // Tells the map screen not to send the bot back here again in this visit.
    errandsDone_ = true;
    press(kMain + "/StartButton");
  }
  return true;
}

bool MenuPlayer::onModeScreen() {
  const kit::GameMode chosen = choice_.mode.value_or(kit::GameMode::Waves);
  const bool team = chosen == kit::GameMode::TeamBattle;
  // A mode other than team battle or story falls to the waves button.
  const char* button = team ? "/TeamBattleButton" : chosen == kit::GameMode::Story ? "/StoryButton" : "/WavesButton";
  std::string mode = kModes + button;
  if (!canPress(mode)) {
    return fail(team ? "team battle is locked on the mode screen: it opens once five levels are open over all maps"
                     : "the mode screen offers no " +
                           std::string(chosen == kit::GameMode::Story ? "story" : "waves match"));
  }
  press(mode);
  return true;
}

bool MenuPlayer::onMapScreen() {
  int cash = number(kLevelCash).value_or(0);
  // Back to the main screen first when the squad or the talents are worth a visit.
  if (!errandsDone_ && errandsWorthIt(cash)) {
    errandsDone_ = true;
    press(kMaps + "/HomeButton");
    return true;
  }
  // Maps are counted from 0 here and from 1 in the object names: Map3 selected gives 2.
  int map = -1;
  for (int m = 0; shown(kMaps + fmt::format("/Map{}", m + 1)); ++m) {
    if (shown(kMaps + fmt::format("/Map{}/Selected", m + 1))) map = m;
  }
  if (refusal_) {
    // Back from a refused level: choose again the map that was highlighted at first, unless it
    // still is, and then end with the stored reason.
    if (highlightedMap_ >= 0 && highlightedMap_ != map) press(kMaps + fmt::format("/Map{}", highlightedMap_ + 1));
    return fail(*refusal_);
  }
  // Noted once, before the bot's own tap moves the highlight; later passes must not overwrite it.
  if (highlightedMap_ < 0) highlightedMap_ = map;
  if (choice_.map) map = *choice_.map;
  std::string mapButton = kMaps + fmt::format("/Map{}", map + 1);
  // One step taps the map and a later one Continue. The name is read right after the tap, for the
  // messages of the level screen.
  if (!mapChosen_) {
    if (!press(mapButton)) return fail(fmt::format("the map screen shows no map {}", map));
    mapChosen_ = true;
    map_ = map;
    mapName_ = label(kMaps + "/Heading");
    return true;
  }
  press(kMaps + "/ContinueButton");
  return true;
}

bool MenuPlayer::onLevelGrid() {
  // Tried before the levels: as long as Next cannot be pressed the bot taps a level below, and a
  // later step finds Next and leaves.
  if (press(kLevels + "/NextButton")) return true;
  int newest = -1;
  for (int i = 0; shown(kLevels + fmt::format("/Level{}", i + 1)); ++i) {
    // The last level that can be pressed wins: with Level1 to Level3 open, newest is 2.
    if (canPress(kLevels + fmt::format("/Level{}", i + 1))) newest = i;
  }
  if (newest < 0) {
    return refuse(fmt::format("map {} ({}) is locked: the level screen shows every level locked", map_, mapName_));
  }
  int level = choice_.level.value_or(newest);
  if (!press(kLevels + fmt::format("/Level{}", level + 1))) {
    return refuse(fmt::format("level {} of map {} ({}) is locked: the level screen has only levels up to {} open",
                              level, map_, mapName_, newest));
  }
  return true;
}

bool MenuPlayer::onShop() {
  // A look at every slot first: its price, or "Owned".
  std::string slot = kShop + fmt::format("/Slots/Slot{}", slotPrices_.size());
  if (shown(slot)) {
    press(slot);
    shownSlot_ = static_cast<int>(slotPrices_.size());
    // Read in the same step as the tap, so the label has to follow the tapped slot at once.
    slotPrices_.push_back(number(kShop + "/Price"));
    return true;
  }
  int cash = number(kShop + "/Cash").value_or(0);
  int owned = bestOwned(slotPrices_);
  int affordable = -1;
  for (int i = 0; i < static_cast<int>(slotPrices_.size()); ++i) {
    // The highest slot within the cash, not the cheapest: later slots count as better weapons.
    if (slotPrices_[i] && *slotPrices_[i] <= cash) affordable = i;
  }
  auto show = [this](int i) {
    press(kShop + fmt::format("/Slots/Slot{}", i));
    shownSlot_ = i;
  };
  // With prices {none, 500, 900, 2000} and 1000 cash, slot 0 is owned and slot 2 affordable: one
  // step shows slot 2, the next buys it. bought_ is set before the press, which limits the visit
  // to one attempt.
  if (!bought_ && affordable > owned) {
    if (shownSlot_ != affordable) {
      show(affordable);
    } else {
      bought_ = true;
      press(kShop + "/BuyButton");
      // Reading the label again tells whether the purchase took: no number now means owned, a
      // number leaves the slot unowned.
      slotPrices_[affordable] = number(kShop + "/Price");
    }
    return true;
  }
  owned = bestOwned(slotPrices_);
  shopSeen_ = true;
  // Only slots above the best owned one count. After {none, 500, none, 2000} the price kept is
  // 2000, and the skipped 500 no longer matters.
  betterWeaponPrice_.reset();
  for (int i = owned + 1; i < static_cast<int>(slotPrices_.size()); ++i) {
    if (slotPrices_[i] && (!betterWeaponPrice_ || *slotPrices_[i] < *betterWeaponPrice_)) {
      betterWeaponPrice_ = slotPrices_[i];
    }
  }
  if (owned < 0) return fail("the shop shows no weapon owned");
  if (shownSlot_ != owned) {
    show(owned);
  } else {
    press(kShop + "/SelectButton");
  }
  return true;
}

bool MenuPlayer::onConsumables() {
  int cash = number(kConsumables + "/Cash").value_or(0);
  std::optional<int> price = number(kConsumables + "/Price");
  // Strictly under: at 1000 cash a price of 99 is cheap and 100 is not.
  bool cheap = price && static_cast<long long>(*price) * 10 < cash;  // under a tenth of the cash
  bool grenadePage = label(kConsumables + "/Heading") == "GRENADE";
  // A reference to the flag of the page in front, so the same lines serve both pages and each gets
  // at most one purchase per visit.
  bool& looked = grenadePage ? grenadeLooked_ : medikitLooked_;
  if (!looked) {
    looked = true;
    if (cheap) {
      press(kConsumables + "/BuyButton");
      return true;
    }
  }
  // The arrow is used only from grenades to medikits; a visit that opens on medikits goes straight
  // on to Next.
  if (!medikitLooked_ && grenadePage) {
    press(kConsumables + "/RightArrow");
    return true;
  }
  // Set only when the press took effect, otherwise the next step tries again. Once true, step()
  // does nothing more until arrive().
  startedMatch_ = press(kConsumables + "/NextButton");
  return true;
}

bool MenuPlayer::onTalents() {
  // The cash and price are not read while the roulette spins, since the upgrade is not paid yet
  // and a second one would be judged by old numbers.
  if (engine_.time().unscaledTime < rouletteUntil_) return true;
  int cash = number(kTalents + "/Cash").value_or(0);
  std::optional<int> price = number(kTalents + "/Price");
  upgradePrice_ = price.value_or(kNoPrice);  // "Full": nothing left to buy
  // The press comes last in the condition, so nothing is tapped past the limit or the budget, and
  // a button that refuses leads on to Close.
  if (upgrades_ < kUpgradesPerVisit && affordable(price, spare(cash), 2) && press(kTalents + "/UpgradeButton")) {
    ++upgrades_;
    rouletteUntil_ = engine_.time().unscaledTime + kRouletteSeconds;
    return true;
  }
  press(kTalents + "/CloseRow/Close");
  return true;
}

bool MenuPlayer::onSquad() {
  std::string member = kSquad + fmt::format("/Members/Member{}", memberPrices_.size());
  if (shown(member)) {
    press(member);
    shownMember_ = static_cast<int>(memberPrices_.size());
    // A member without a buy button on show is taken as owned, even if a price label is there.
    memberPrices_.push_back(shown(kSquad + "/BuyButton") ? number(kSquad + "/Price") : std::nullopt);
    return true;
  }
  int cash = number(kSquad + "/Cash").value_or(0);
  int cheapest = -1;
  for (int i = 0; i < static_cast<int>(memberPrices_.size()); ++i) {
    if (memberPrices_[i] && (cheapest < 0 || *memberPrices_[i] < *memberPrices_[cheapest])) cheapest = i;
  }
  // Worked out anew on each step, so after a purchase it moves on to the next cheapest member, or
  // to kNoPrice when all are owned.
  memberPrice_ = cheapest < 0 ? kNoPrice : *memberPrices_[cheapest];
  auto show = [this](int i) {
    press(kSquad + fmt::format("/Members/Member{}", i));
    shownMember_ = i;
  };
  // No limit per visit here: members are bought, cheapest first, as long as each costs at most
  // half of the spare cash left.
  if (cheapest >= 0 && affordable(memberPrices_[cheapest], spare(cash), 2)) {
    if (shownMember_ != cheapest) {
      show(cheapest);
    } else if (press(kSquad + "/BuyButton")) {
      // Marked as owned from the press alone, without reading the price again as the shop does.
      memberPrices_[cheapest] = std::nullopt;
    }
    return true;
  }
  int best = bestOwned(memberPrices_);
  // Before leaving, the highest owned member is brought up for Select; Back is the way out when
  // Select cannot be pressed.
  if (best >= 0 && shownMember_ != best) {
    show(best);
  } else if (!press(kSquad + "/SelectButton")) {
    press(kSquad + "/BackButton");
  }
  return true;
}

}  // namespace iw::app
