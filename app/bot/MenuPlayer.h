#pragma once
// The player bot's hands and eyes on the main menu: it works the menu's screens the way a person
// would, one tap at a time, and reads only what is on screen (which panels are shown, the labels'
// texts, whether a button can be pressed). From the main screen it runs its errands (the free cash
// once, the daily reward when offered, settings and the rating dialog once in a long session, a
// squad member and talent upgrades when rich), then Start, a mode, a map, a level and Next; in the
// shop it buys the best weapon it can afford when that is better than what it owns and chooses it;
// on the grenade and medikit screen it buys one of each whose price is under a tenth of its cash;
// then Next into the match. Screens are found by their object paths in the menu scene.
#include <optional>
#include <string>
#include <vector>

#include "kit/GameMode.h"

namespace iw {
class Button;
class Engine;
class GameObject;
}  // namespace iw

namespace iw::app {

struct MenuChoice {
  std::optional<kit::GameMode> mode;  // waves when absent
  std::optional<int> map;             // the map the screen highlights when absent
  std::optional<int> level;           // the newest open level when absent
};

class MenuPlayer {
 public:
  MenuPlayer(Engine& engine, bool longSession);

  // A new visit to the menu; `choice` is what to play next (the session's options on the first visit).
  void arrive(MenuChoice choice);
  // One look at the screen: at most one tap every so often. Returns false once it cannot go on
  // (`failure()` says why).
  bool step();
  bool startedMatch() const { return startedMatch_; }
  // A failed connectivity check shows its alert and stops the game's clock, in the menu or a match.
  // While it is up the bot taps Retry now and then; after a few failures in a row it gives up.
  enum class Alert { None, Up, GaveUp };
  Alert onConnectivityAlert();
  const std::optional<std::string>& failure() const { return failure_; }
  // Whether a visit to the menu would buy something with `cash`, from the prices seen so far.
  bool wantsToShop(int cash) const;
  // The cash a menu screen showed last.
  int cashSeen() const { return cashSeen_; }
  // What a match paid, as its result panel showed it: the bot keeps count of its cash away from the menu.
  void earned(int amount) { cashSeen_ += amount; }

 private:
  GameObject* shown(const std::string& path) const;
  Button* button(const std::string& path) const;
  bool canPress(const std::string& path) const;
  bool press(const std::string& path);
  // The whole number a label shows, or none.
  std::optional<int> number(const std::string& path) const;
  std::string label(const std::string& path) const;
  bool fail(std::string why);
  // A choice the level screen keeps locked: back to the map screen to undo the map choice, then fail.
  bool refuse(std::string why);
  // What of `cash` is left for the squad and the talents after the next better weapon.
  int spare(int cash) const;
  // Whether the squad or the talents screen has something the spare cash buys (at half of it or less).
  bool errandsWorthIt(int cash) const;

  bool onDialogs();
  bool onMainScreen();
  bool onModeScreen();
  bool onMapScreen();
  bool onLevelGrid();
  bool onShop();
  bool onConsumables();
  bool onTalents();
  bool onSquad();

  Engine& engine_;
  bool longSession_;
  MenuChoice choice_;
  double nextTap_ = 0.0;   // real time
  bool touching_ = false;  // a finger on the screen since the last step
  bool startedMatch_ = false;
  std::optional<std::string> failure_;
  int failedRetries_ = 0;  // Retry presses in a row the connectivity check failed after

  // Through the session.
  bool freeCashSeen_ = false;
  bool dailySeen_ = false;
  bool settingsSeen_ = false;
  bool ratingSeen_ = false;
  int visits_ = 0;
  int cashSeen_ = 0;
  bool shopSeen_ = false;
  std::optional<int> betterWeaponPrice_;  // the cheapest weapon better than the best owned
  std::optional<int> memberPrice_;        // the cheapest squad member not owned
  std::optional<int> upgradePrice_;       // the next talent upgrade
  // In this visit.
  bool errandsDone_ = false;
  bool squadVisited_ = false;
  bool talentsVisited_ = false;
  bool mapChosen_ = false;
  int map_ = 0;
  int highlightedMap_ = -1;  // the map the map screen showed chosen as the bot came to it
  // A choice found locked on the level screen: the bot goes back and chooses the map the screen
  // showed before, so that what it refused leaves no trace, and then fails with this.
  std::optional<std::string> refusal_;
  std::string mapName_;
  int shownSlot_ = -1;    // the shop slot on screen
  int shownMember_ = -1;  // the squad member on screen
  int upgrades_ = 0;
  double rouletteUntil_ = 0.0;
  std::vector<std::optional<int>> slotPrices_;    // per shop slot: its price, none when owned
  std::vector<std::optional<int>> memberPrices_;  // per squad member: its price, none when owned
  bool bought_ = false;
  bool grenadeLooked_ = false;
  bool medikitLooked_ = false;
};

}  // namespace iw::app
