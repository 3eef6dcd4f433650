/*
 * Builds a session's results by listening to transcript lines as they are written. Deaths gather
 * in one counter until a result line closes the match, which takes the count and resets it. Lines
 * written before the tally is constructed are not counted.
 */
#include "app/session/SessionTally.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/session/TranscriptWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/prefs/PreferenceStore.h"
#include "profile/GameConfiguration.h"

namespace iw::app {

SessionTally::SessionTally(Engine& engine, TranscriptWriter& writer)
    : engine_(engine), writer_(writer), cashBefore_(engine.prefs().getInt(GameConfiguration::CashKey, 0)) {
  // The listener keeps `this` and the writer offers no way to remove it, so the tally must stay at
  // its address for as long as lines are written.
  writer_.addListener([this](const TranscriptLine& line) { heard(line); });
}

namespace {

// A story result has no map or level; its facts say "-" there, which the tally keeps as -1.
int numberOr(const nlohmann::json& facts, const char* key, int fallback) {
  auto it = facts.find(key);
  return it != facts.end() && it->is_number() ? it->get<int>() : fallback;
}

}  // namespace

void SessionTally::heard(const TranscriptLine& line) {
  if (line.kind == "death" && line.facts.value("text", "").starts_with("Player ")) ++deaths_;
  if (line.kind == "bought") {
    // "<item> price=<p> cash=<a>-><b>": the first purchase of each item counts.
    const std::string text = line.facts.value("text", "");
    // "medkit price=50" gives "medkit"; a text without a space is taken whole.
    std::string item = text.substr(0, text.find(' '));
    auto seen = [&item](const Purchase& purchase) { return purchase.what == item; };
    if (std::none_of(purchases_.begin(), purchases_.end(), seen)) {
      // The number of results so far, so an item bought between the second and third result gets
      // 2.
      purchases_.push_back({std::move(item), static_cast<int>(matches_.size())});
    }
  }
  if (line.kind != "result") return;
  const auto& f = line.facts;
  const std::string outcome = f.value("outcome", "");
  matches_.push_back({f.value("mode", ""), numberOr(f, "map", -1), numberOr(f, "level", -1),
                      outcome == "complete" || outcome == "victory", f.value("cashBefore", 0), f.value("cashAfter", 0),
                      f.value("seconds", 0.0), deaths_});
  // A death after this result counts towards the next match.
  deaths_ = 0;
}

void SessionTally::writeSummary(bool always) {
  // Comes before the early return, so a held-back pause is written even when no summary follows.
  writer_.flush();
  if (matches_.empty() && !always) return;
  int wins = 0;
  for (const MatchRecord& match : matches_) wins += match.won ? 1 : 0;
  const int cashAfter = engine_.prefs().getInt(GameConfiguration::CashKey, 0);
  const double played = engine_.time().unscaledTime;
  // Both forms round the time to one decimal, 83.46 becoming 83.5. The line also reaches heard(),
  // which ignores its kind.
  writer_.write("summary",
                fmt::format("summary matches={} wins={} cash={}->{} time={}", matches_.size(), wins, cashBefore_,
                            cashAfter, text::fixed(played, 1)),
                {{"matches", matches_.size()},
                 {"wins", wins},
                 {"cashBefore", cashBefore_},
                 {"cashAfter", cashAfter},
                 {"seconds", std::round(played * 10.0) / 10.0}});
}

}  // namespace iw::app
