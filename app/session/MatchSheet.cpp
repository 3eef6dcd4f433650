/*
 * Copies the counters of a finished match out of the game's live objects and writes them as one
 * result record. One of the three builders reads them while those objects still hold the match,
 * and leftMatch then refreshes the bonus. The builders leave the cash before and after, the
 * seconds and the weapon at their defaults, so the caller sets these before write.
 */
#include "app/session/MatchSheet.h"

#include <fmt/format.h>

#include <cmath>

#include "app/session/TranscriptWriter.h"
#include "combat/PickupCoins.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "kit/MatchRecord.h"
#include "kit/PlayerCharacter.h"
#include "levels/GameController.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"

namespace iw::app {

// GameStat and the wave manager must exist here, as both are used unchecked. The enemy counter and
// the player may be missing, and their counts are then 0.
MatchSheet MatchSheet::ofMapMatch(Engine& engine, bool won) {
  const GameStat& stat = *GameStat::instance;
  const MyNPCWaveManager& manager = *MyNPCWaveManager::instance;
  const EnemyCounter* counter = EnemyCounter::instance.get();
  const kit::MatchRecord& match = kit::MatchRecord::of(engine);
  const bool team = match.plays(kit::GameMode::TeamBattle);
  MatchSheet sheet;
  sheet.mode = team ? "team" : "waves";
  sheet.map = match.map();
  sheet.level = match.level();
  sheet.outcome = team ? (won ? "victory" : "defeat") : (won ? "complete" : "failed");
  // An empty cause leaves the sheet's "-" in place, so the result line has no blank field.
  if (!stat.FailDueTo.empty()) sheet.reason = stat.FailDueTo;
  sheet.headShots = counter ? counter->HeadSHotCOunter : 0;
  sheet.kills = stat.playerComponent ? stat.playerComponent->kills() : 0;
  sheet.myPoints = GameStat::myPoints;
  sheet.oponentsPoints = GameStat::oponentsPoints;
  sheet.payout = manager.lastPayout();
  sheet.coins = PickupCoins::cashPaidThisMatch();
  // A first reading, which leftMatch replaces with the amount paid once the panel is left.
  sheet.bonus = stat.moreCoinsPaid();
  return sheet;
}

MatchSheet MatchSheet::ofStory(Engine& engine, bool won) {
  const GameStat* stat = GameStat::instance.get();
  const EnemyCounter* counter = EnemyCounter::instance.get();
  const StroyModeManager* story = StroyModeManager::instance.get();
  MatchSheet sheet;
  sheet.mode = "story";
  sheet.outcome = won ? "complete" : "failed";
  if (stat && !stat->FailDueTo.empty()) sheet.reason = stat->FailDueTo;
  sheet.kills = playerKills(engine);
  sheet.headShots = counter ? counter->HeadSHotCOunter : 0;
  // As the story's end paid it (the statistics panel is still counting it up when the panel comes).
  sheet.payout = won && story ? story->lastPayout() : 0;
  sheet.coins = PickupCoins::cashPaidThisMatch();
  return sheet;
}

// Winning the level with index 2 leaves currentLevel at 3, and 3 - 1 gives 2 again; a loss leaves
// it at 2. Without a controller the level, headshots and payout are 0.
MatchSheet MatchSheet::ofLevel(Engine& engine, bool won) {
  const GameController* game = GameController::instance.get();
  MatchSheet sheet;
  sheet.mode = "level";
  // After a win the controller holds the stored 1-based choice; before, the index.
  sheet.level = game ? game->currentLevel - (won ? 1 : 0) : 0;
  sheet.outcome = won ? "complete" : "failed";
  sheet.kills = playerKills(engine);
  sheet.headShots = game ? game->headshotCount : 0;
  sheet.payout = won && game ? game->reward : 0;
  sheet.coins = PickupCoins::cashPaidThisMatch();
  return sheet;
}

// If the match object is already gone, the bonus read earlier stands. Meant for waves and team
// sheets, as write prints a bonus whenever one is set, whatever the mode.
void MatchSheet::leftMatch() {
  if (const GameStat* stat = GameStat::instance.get()) bonus = stat->moreCoinsPaid();
}

int MatchSheet::storedCash() { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0); }

std::optional<int> MatchSheet::weaponInHand(const Engine& engine) {
  const auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
  const kit::Weapon* inHand = player && player->inventory ? player->inventory->current() : nullptr;
  return inHand ? std::optional<int>(inHand->weaponNumber) : std::nullopt;
}

int MatchSheet::playerKills(Engine& engine) {
  const auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
  return player ? player->kills() : 0;
}

void MatchSheet::write(TranscriptWriter& transcript) const {
  auto shown = [](const std::optional<int>& value) { return value ? text::decimal(*value) : std::string("-"); };
  std::string line = fmt::format(
      "result mode={} map={} level={} outcome={} reason={} kills={} headshots={} myPoints={} oponentsPoints={} "
      "payout={} coins={}",
      mode, shown(map), shown(level), outcome, reason, kills, headShots, myPoints, oponentsPoints, payout, coins);
  if (bonus) line += fmt::format(" bonus={}", *bonus);
  line += fmt::format(" cash={}->{} time={}", cashBefore, cashAfter, text::fixed(seconds, 1));
  if (weapon) line += fmt::format(" weapon={}", *weapon);

  // The ordered type keeps keys as inserted, so the order of these statements is the order in the
  // output.
  nlohmann::ordered_json facts{{"mode", mode}};
  if (map) facts["map"] = *map;
  // Unlike the map, whose key is left out when there is none, the level keeps its key and holds
  // the string "-", so a reader must accept a number or a string.
  facts["level"] = level ? nlohmann::ordered_json(*level) : nlohmann::ordered_json("-");
  facts.update(
      nlohmann::ordered_json{{"outcome", outcome}, {"reason", reason}, {"kills", kills}, {"headshots", headShots}});
  // The text line shows both scores for any mode, as 0 where nothing set them; the facts carry
  // them only where a match has sides or points.
  if (mode == "waves" || mode == "team") {
    facts["myPoints"] = myPoints;
    facts["oponentsPoints"] = oponentsPoints;
  }
  facts["payout"] = payout;
  facts["coins"] = coins;
  if (bonus) facts["bonus"] = *bonus;
  // Rounded to a tenth like the text line: 83.27 becomes 832.7, then 833, then 83.3.
  facts.update(nlohmann::ordered_json{
      {"cashBefore", cashBefore}, {"cashAfter", cashAfter}, {"seconds", std::round(seconds * 10.0) / 10.0}});
  if (weapon) facts["weapon"] = *weapon;
  transcript.write("result", line, facts);
}

}  // namespace iw::app
