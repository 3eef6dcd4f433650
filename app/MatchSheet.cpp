/*
 * Collects the figures of a finished map match from the match objects and writes them as one
 * transcript entry in two forms, a text line and a JSON object. ofMapMatch() does not set the cash
 * before and after, the time or the weapon; those have to be filled in before write().
 */
#include "app/MatchSheet.h"

#include <fmt/format.h>

#include <cmath>

#include "app/TranscriptWriter.h"
#include "combat/PickupCoins.h"
#include "engine/Engine.h"
#include "engine/TextFormat.h"
#include "kit/MatchRecord.h"
#include "kit/PlayerCharacter.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"

namespace iw::app {

MatchSheet MatchSheet::ofMapMatch(Engine& engine, bool won) {
  // The match statistics and the wave manager must both exist when this is called. The enemy
  // counter and the player may be missing, and then count as 0 head shots and 0 kills.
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
  if (!stat.FailDueTo.empty()) sheet.reason = stat.FailDueTo;
  sheet.headShots = counter ? counter->HeadSHotCOunter : 0;
  sheet.kills = stat.playerComponent ? stat.playerComponent->kills() : 0;
  sheet.myPoints = GameStat::myPoints;
  sheet.oponentsPoints = GameStat::oponentsPoints;
  sheet.payout = manager.lastPayout();
  sheet.coins = PickupCoins::cashPaidThisMatch();
  sheet.bonus = stat.moreCoinsPaid();
  return sheet;
}

int MatchSheet::playerKills(Engine& engine) {
  const auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
  return player ? player->kills() : 0;
}

void MatchSheet::write(TranscriptWriter& transcript) const {
  // Shows an absent map or level as "-", so the text line keeps the same leading fields for every
  // mode.
  auto shown = [](const std::optional<int>& value) { return value ? text::decimal(*value) : std::string("-"); };
  std::string line = fmt::format(
      "result mode={} map={} level={} outcome={} reason={} kills={} headshots={} myPoints={} oponentsPoints={} "
      "payout={} coins={}",
      mode, shown(map), shown(level), outcome, reason, kills, headShots, myPoints, oponentsPoints, payout, coins);
  if (bonus) line += fmt::format(" bonus={}", *bonus);
  line += fmt::format(" cash={}->{} time={}", cashBefore, cashAfter, text::fixed(seconds, 1));
  if (weapon) line += fmt::format(" weapon={}", *weapon);

  // The ordered JSON type keeps insertion order, so the order of these statements is the order of
  // the keys in the output.
  nlohmann::ordered_json facts{{"mode", mode}};
  if (map) facts["map"] = *map;
  // An absent level is still written, as "-", whereas an absent map is left out.
  facts["level"] = level ? nlohmann::ordered_json(*level) : nlohmann::ordered_json("-");
  facts.update(
      nlohmann::ordered_json{{"outcome", outcome}, {"reason", reason}, {"kills", kills}, {"headshots", headShots}});
  // Other modes leave the points out of the JSON, though the text line shows them regardless.
  if (mode == "waves" || mode == "team") {
    facts["myPoints"] = myPoints;
    facts["oponentsPoints"] = oponentsPoints;
  }
  facts["payout"] = payout;
  facts["coins"] = coins;
  if (bonus) facts["bonus"] = *bonus;
  // Rounds to one decimal like the text line: 83.46 becomes 834.6, then 835, then 83.5.
  facts.update(nlohmann::ordered_json{
      {"cashBefore", cashBefore}, {"cashAfter", cashAfter}, {"seconds", std::round(seconds * 10.0) / 10.0}});
  if (weapon) facts["weapon"] = *weapon;
  transcript.write("result", line, facts);
}

}  // namespace iw::app
