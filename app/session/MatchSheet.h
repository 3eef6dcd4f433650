#pragma once
// The facts of a finished match as the game counted them, and the transcript's result line made of
// them. The bot decides on what it sees; this is the session's record of the match, read as its
// result panel comes to be left.
#include <optional>
#include <string>

namespace iw {
class Engine;
}

namespace iw::app {

class TranscriptWriter;

struct MatchSheet {
  std::string mode;          // waves, team, story or level
  std::optional<int> map;    // none for the story and the level framework
  std::optional<int> level;  // none for the story
  std::string outcome;       // complete, failed, victory or defeat
  std::string reason = "-";  // why it was lost
  int kills = 0;             // the player's own kills; a team battle's side scores are myPoints and oponentsPoints
  int headShots = 0, myPoints = 0, oponentsPoints = 0;
  int payout = 0, coins = 0;
  std::optional<int> bonus;  // the cash talent's share; waves and team only
  int cashBefore = 0, cashAfter = 0;
  double seconds = 0.0;       // scaled time from the match's start to its result
  std::optional<int> weapon;  // the weapon taken into a waves or team match

  // A waves match or team battle as the engine's record of the running match, its wave manager,
  // enemy counter and match object hold it (before leaving, which clears the scores).
  static MatchSheet ofMapMatch(Engine& engine, bool won);
  // A story as its manager and enemy counter counted it.
  static MatchSheet ofStory(Engine& engine, bool won);
  // A level of the level framework as its game controller counted it.
  static MatchSheet ofLevel(Engine& engine, bool won);
  // The match was left by its result panel: the cash talent's share, paid by then, goes on the sheet.
  void leftMatch();

  // The cash the profile holds now, and the number of the weapon in the player's hand (none before
  // the match has put one there), for the sheet's cash and weapon.
  static int storedCash();
  static std::optional<int> weaponInHand(const Engine& engine);
  // The kills the player's own shots and blasts made in the running match (0 without a player).
  static int playerKills(Engine& engine);

  // "result mode=... cash=<before>-><after> time=<s>[ weapon=<n>]", with the same facts for --json.
  void write(TranscriptWriter& transcript) const;
};

}  // namespace iw::app
