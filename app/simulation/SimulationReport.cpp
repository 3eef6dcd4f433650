/*
 * Adds up session outcomes and renders the sums as text, CSV, JSON and two charts. The constructor
 * does all the adding in one pass, and the renderers are const and work from the stored sums, so
 * the formats agree with one another. writeTo() calls each renderer and then writes the files in
 * turn; cannotWrite() is static, so a folder can be tried before there is any report.
 */
#include "app/simulation/SimulationReport.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/simulation/SvgChart.h"

namespace iw::app {
namespace {

// A report without matches shows 0 instead of dividing by zero.
double ratio(double part, int whole) { return whole > 0 ? part / whole : 0.0; }

// Cash is the net change over the match, so it can fall: going from 500 to 350 adds -150.
void add(SimulationReport::Group& group, const MatchRecord& match) {
  ++group.matches;
  group.wins += match.won ? 1 : 0;
  group.deaths += match.deaths;
  group.cash += match.cashAfter - match.cashBefore;
  group.seconds += match.seconds;
}

// Parts set to -1 are left out: mode "m" with map 2 and level -1 reads "m map 2".
std::string groupName(const std::tuple<std::string, int, int>& key) {
  const auto& [mode, map, level] = key;
  std::string name = mode;
  if (map >= 0) name += fmt::format(" map {}", map);
  if (level >= 0) name += fmt::format(" level {}", level);
  return name;
}

// The ordered JSON type keeps the keys as listed here instead of sorting them.
nlohmann::ordered_json groupJson(const SimulationReport::Group& g) {
  return {{"matches", g.matches},
          {"wins", g.wins},
          {"winRate", ratio(g.wins, g.matches)},
          {"cashPerMatch", ratio(static_cast<double>(g.cash), g.matches)},
          {"secondsPerMatch", ratio(g.seconds, g.matches)},
          {"deathsPerMatch", ratio(g.deaths, g.matches)}};
}

// The widths line up the columns; a name over 24 characters is not cut but pushes its row to the
// right.
std::string groupLine(const std::string& name, const SimulationReport::Group& g) {
  return fmt::format("  {:<24} {:>6} matches  {:>5.1f} % won  {:>8.1f} cash  {:>6.1f} s  {:>4.2f} deaths\n", name,
                     g.matches, 100.0 * ratio(g.wins, g.matches), ratio(static_cast<double>(g.cash), g.matches),
                     ratio(g.seconds, g.matches), ratio(g.deaths, g.matches));
}

}  // namespace

SimulationReport::SimulationReport(const SimulationOptions& options, const std::vector<SessionOutcome>& outcomes)
    : options_(options), played_(static_cast<int>(outcomes.size())) {
  std::vector<std::pair<double, int>> cashAfter;  // summed over sessions, and how many sessions
  for (const SessionOutcome& outcome : outcomes) {
    // A failed session is noted here, yet its matches and purchases still count in the sums below.
    if (outcome.exitCode != 0) {
      // The increment happens after the comparison, so only the first failure in session order
      // stores its message.
      if (failedSessions_++ == 0) firstError_ = outcome.error;
      failedNames_ += fmt::format("{}{}", failedNames_.empty() ? "" : ", ", outcome.index);
    }
    for (std::size_t n = 0; n < outcome.matches.size(); ++n) {
      const MatchRecord& match = outcome.matches[n];
      add(all_, match);
      // Each match counts for its mode, its map and its level alike, so rows of different depth
      // must not be added together. In the sorted map -1 comes before any number from 0 up, which
      // puts a total ahead of its parts.
      add(groups_[{match.mode, -1, -1}], match);
      add(groups_[{match.mode, match.map, -1}], match);
      add(groups_[{match.mode, match.map, match.level}], match);
      add(byLevel_[match.level], match);
      // Sessions can differ in length. With one of 3 matches and one of 2, the third entry is
      // averaged over one session only. An entry exists only if some session reached it, so the
      // division below never meets a zero count.
      if (cashAfter.size() <= n) cashAfter.resize(n + 1);
      cashAfter[n].first += match.cashAfter;
      ++cashAfter[n].second;
    }
    for (const Purchase& purchase : outcome.purchases) {
      // A new item starts at 0 and 0, and the reference makes the additions land in the map
      // itself.
      auto& [sessions, before] = purchases_[purchase.what];
      ++sessions;
      before += purchase.matchesBefore;
    }
  }
  for (auto [sum, count] : cashAfter) cashAfter_.push_back(sum / count);
}

std::string SimulationReport::text() const {
  std::string out = fmt::format("{} sessions of {} matches each, seed {}: {} matches played", options_.sessions,
                                options_.matches, options_.seed, all_.matches);
  if (incomplete()) {
    out += fmt::format("; incomplete: stopped by Ctrl-C after {} of the {} sessions", played_, options_.sessions);
  }
  // The stored message is inserted as it stands, without an added line break; the fallback and the
  // error-free case bring their own.
  out += failedSessions_ ? fmt::format("; {} sessions ended in an error (session {}), the first: {}\n", failedSessions_,
                                       failedNames_, firstError_.empty() ? "(no message)\n" : firstError_)
                         : "\n";
  out += "\nper match: matches, share won, cash earned, game seconds, deaths of the player\n";
  out += groupLine("all", all_);
  for (const auto& [key, group] : groups_) out += groupLine(groupName(key), group);
  out +=
      "\nmatches played before each weapon, squad member or upgrade was first bought (mean, over the sessions "
      "that bought it)\n";
  if (purchases_.empty()) out += "  none was bought\n";
  for (const auto& [what, entry] : purchases_) {
    // Sessions that never bought the item do not enter the mean: two buyers after 3 and 6 matches
    // give 4.5.
    out += fmt::format("  {:<24} {:>6.1f}  ({} sessions)\n", what, ratio(entry.second, entry.first), entry.first);
  }
  out += "\nmean cash after the n-th match of a session\n";
  for (std::size_t n = 0; n < cashAfter_.size(); ++n) out += fmt::format("  {:>3} {:>10.1f}\n", n + 1, cashAfter_[n]);
  return out;
}

std::string SimulationReport::csv() const {
  std::string out = "mode,map,level,matches,wins,win_rate,cash_per_match,seconds_per_match,deaths_per_match\n";
  // A negative map or level leaves its field empty, so every row keeps nine columns. Fields are
  // not quoted, so a mode must not contain a comma. The win rate is a share from 0 to 1 here, but
  // a percentage in text().
  auto row = [&out](const std::string& mode, int map, int level, const Group& g) {
    out += fmt::format("{},{},{},{},{},{:.4f},{:.2f},{:.2f},{:.4f}\n", mode, map < 0 ? "" : std::to_string(map),
                       level < 0 ? "" : std::to_string(level), g.matches, g.wins, ratio(g.wins, g.matches),
                       ratio(static_cast<double>(g.cash), g.matches), ratio(g.seconds, g.matches),
                       ratio(g.deaths, g.matches));
  };
  row("all", -1, -1, all_);
  for (const auto& [key, group] : groups_) row(std::get<0>(key), std::get<1>(key), std::get<2>(key), group);
  return out;
}

std::string SimulationReport::json() const {
  nlohmann::ordered_json doc{{"sessions", options_.sessions}, {"matchesPerSession", options_.matches},
                             {"seed", options_.seed},         {"sessionsPlayed", played_},
                             {"incomplete", incomplete()},    {"failedSessions", failedSessions_},
                             {"all", groupJson(all_)}};
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const auto& [key, group] : groups_) {
    nlohmann::ordered_json entry{{"mode", std::get<0>(key)}};
    // Unlike the CSV, a total over maps or levels leaves the key out altogether.
    if (std::get<1>(key) >= 0) entry["map"] = std::get<1>(key);
    if (std::get<2>(key) >= 0) entry["level"] = std::get<2>(key);
    entry.update(groupJson(group));
    groups.push_back(entry);
  }
  doc["groups"] = groups;
  // Created as an object so that a batch without purchases gives {} and not null.
  nlohmann::ordered_json purchases = nlohmann::ordered_json::object();
  for (const auto& [what, entry] : purchases_) {
    purchases[what] = {{"sessions", entry.first}, {"matchesBefore", ratio(entry.second, entry.first)}};
  }
  doc["matchesBeforePurchase"] = purchases;
  doc["cashAfterMatch"] = cashAfter_;
  return doc.dump(2) + "\n";
}

std::string SimulationReport::progressionSvg() const {
  // The curve is drawn from the origin; element n is the cash after match n + 1, hence the shift
  // in x.
  std::vector<std::pair<double, double>> points{{0.0, 0.0}};
  for (std::size_t n = 0; n < cashAfter_.size(); ++n) points.emplace_back(static_cast<double>(n + 1), cashAfter_[n]);
  return SvgChart::line({"Progression: mean cash after each match", "matches played", "cash"}, points);
}

std::string SimulationReport::winRateByLevelSvg() const {
  std::vector<std::pair<std::string, double>> bars;
  for (const auto& [level, group] : byLevel_) {
    bars.emplace_back(std::to_string(level), 100.0 * ratio(group.wins, group.matches));
  }
  // The axis is fixed at 100, so charts of different batches can be compared by eye.
  return SvgChart::bars({"Win rate by level", "level", "% won"}, bars, 100.0);
}

std::optional<std::string> SimulationReport::cannotWrite(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Catches a path that exists but is no directory, should the call above let it pass.
  if (!error && !std::filesystem::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) {
    // A file made and removed again shows that the folder takes the report.
    std::string probe = (folder / ".report-XXXXXX").string();
    // Replaces the X characters in place with an unused name, so no existing file is touched and
    // the same string then names the file to remove.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
      // errno is read at once, before another call can change it.
      error = std::error_code(errno, std::generic_category());
    } else {
      ::close(fd);
      ::unlink(probe.c_str());
    }
  }
  if (!error) return std::nullopt;
  return fmt::format("cannot write the report to {}: {}", folder.string(), error.message());
}

void SimulationReport::writeTo(const std::filesystem::path& folder) const {
  std::error_code error;
  // The error is not examined here: if the folder could not be made, opening the first file fails
  // and throws below.
  std::filesystem::create_directories(folder, error);
  // Every text is rendered before the first file is opened, so an exception while rendering leaves
  // an earlier report's files as they were.
  const std::pair<const char*, std::string> files[] = {{"report.txt", text()},
                                                       {"report.csv", csv()},
                                                       {"report.json", json()},
                                                       {"progression.svg", progressionSvg()},
                                                       {"winrate-by-level.svg", winRateByLevelSvg()}};
  for (const auto& [name, contents] : files) {
    const std::filesystem::path file = folder / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
    // Pushes buffered data out before the check, so that a write failure such as a full disk is
    // seen; the destructor would not report it.
    out.flush();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace iw::app
