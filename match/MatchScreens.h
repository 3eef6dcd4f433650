#pragma once
// What the front end's screens ask of the match, so they read no match object: where the menu
// opens after a match, and the running match's play brought back when a shop screen over it closes.
struct MatchScreens {
  // The menu opens on the level selection (Next was pressed on a won match) rather than its main screen.
  static bool menuOpensOnLevelSelection();
  // A shop screen over the running match closed: the enemy counter hears of it, and the player's
  // canvas, minimap and crosshair come back. Nothing without a match.
  static void shopClosed();
};
