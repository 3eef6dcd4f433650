#pragma once
// What a batch of sessions came to: win rates per mode, map and level, cash earned, time and the
// player's deaths per match, the matches played before each weapon was bought and the cash curve
// over a session's matches; as text, CSV, JSON and SVG charts. It holds only what the sessions did,
// so the same sessions give the same report however many threads played them.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/simulation/Simulation.h"

namespace iw::app {

class SimulationReport {
 public:
  SimulationReport(const SimulationOptions& options, const std::vector<SessionOutcome>& outcomes);

  std::string text() const;
  std::string csv() const;
  std::string json() const;
  std::string progressionSvg() const;
  std::string winRateByLevelSvg() const;
  // report.txt, report.csv, report.json, progression.svg and winrate-by-level.svg; throws
  // std::runtime_error naming the file that cannot be written.
  void writeTo(const std::filesystem::path& folder) const;
  // Why a report cannot be written to `folder` (made when missing), or nothing when it can.
  static std::optional<std::string> cannotWrite(const std::filesystem::path& folder);
  // Fewer sessions were played to their end than asked for (the batch was stopped by Ctrl-C).
  bool incomplete() const { return played_ < options_.sessions; }

  struct Group {
    int matches = 0, wins = 0, deaths = 0;
    long long cash = 0;  // earned, over all its matches
    double seconds = 0.0;
  };

 private:
  using Key = std::tuple<std::string, int, int>;  // mode, map (-1: all), level (-1: all)

  SimulationOptions options_;
  int played_ = 0;  // sessions played to their end
  int failedSessions_ = 0;
  std::string failedNames_;  // their indices, comma-separated
  std::string firstError_;
  Group all_;
  std::map<Key, Group> groups_;
  std::vector<double> cashAfter_;                         // mean cash after the n-th match of a session
  std::map<std::string, std::pair<int, int>> purchases_;  // what: sessions, matches before (summed)
  std::map<int, Group> byLevel_;
};

}  // namespace iw::app
