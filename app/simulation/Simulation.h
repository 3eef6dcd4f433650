#pragma once
// A batch of independent sessions played by the bot, each on a fresh in-memory profile with its own
// engine and its own seed (drawn from the batch's seed and the session's number, so a session plays
// the same whichever thread runs it), spread over threads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/session/SessionTally.h"
#include "engine/core/Settings.h"
#include "kit/GameMode.h"

namespace iw::app {

struct SimulationOptions {
  int sessions = 1;
  int matches = 5;  // per session
  int jobs = 1;     // threads
  std::uint64_t seed = 0;
  std::filesystem::path dataDir;
  bool offline = false;  // the connectivity probe is answered inside the program
  // The mode the bot plays: waves or team battles, or each in turn (even sessions waves, odd team
  // battles); what a fresh profile holds (waves) when absent.
  std::optional<kit::GameMode> mode;
  bool alternateModes = false;
};

struct SessionOutcome {
  int index = 0;  // the session's number in the batch
  std::vector<MatchRecord> matches;
  std::vector<Purchase> purchases;
  int exitCode = 0;
  std::string error;  // what the session wrote to standard error
};

// Outcomes as JSON, to carry them between processes.
nlohmann::json toJson(const SessionOutcome& outcome);
SessionOutcome outcomeFromJson(const nlohmann::json& json);

class Simulation {
 public:
  Simulation(SimulationOptions options, Settings settings);

  // Plays the sessions numbered first, first + step, ... (every one by default) and returns their
  // outcomes in that order; `progress(done)` is called on the calling thread as sessions finish and
  // at least every 0.2 s. After Ctrl-C no session starts, those in play stop after their frame,
  // and only the sessions played to their end are returned.
  std::vector<SessionOutcome> run(const std::function<void(int done)>& progress, int first = 0, int step = 1);
  // The seed of session `index` of a batch seeded with `seed`.
  static std::uint64_t sessionSeed(std::uint64_t seed, int index);

 private:
  // Nothing when Ctrl-C stopped the session.
  std::optional<SessionOutcome> playOne(int index) const;

  SimulationOptions options_;
  Settings settings_;
};

}  // namespace iw::app
