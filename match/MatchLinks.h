#pragma once
// What the match flow needs of the folders above it: the top bar of the HUD, shown while the
// objective panel is up and hidden once its OK starts the match, and the player's own weapon switch,
// used when a picked-up gun runs dry. The game connects the links as each scene starts
// (game/MatchLinksConnection.h); an unconnected link does nothing. One per engine.
#include <functional>

namespace iw {
class Engine;
}

class MatchLinks {
 public:
  explicit MatchLinks(iw::Engine&) {}
  static MatchLinks& of(iw::Engine& engine);

  std::function<void(bool shown)> topBarShown;
  std::function<void(int weaponNumber)> switchPlayerWeapon;

  void showTopBar(bool shown) const {
    if (topBarShown) topBarShown(shown);
  }
  void switchWeapon(int weaponNumber) const {
    if (switchPlayerWeapon) switchPlayerWeapon(weaponNumber);
  }
};
