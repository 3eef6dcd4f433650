/*
 * Plays bot-driven game sessions on worker threads and converts their outcomes to and from JSON.
 * run() deals out slot numbers through an atomic counter; a worker turns its slot into a session
 * number and calls playOne(), which builds a session, a bot and an error stream of its own.
 * Outcomes are stored by slot under one mutex, while the calling thread sleeps on a condition
 * variable and reports progress.
 */
#include "app/simulation/Simulation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/bot/PlayerBot.h"
#include "app/cli/ExitCodes.h"
#include "app/session/GameSession.h"
#include "app/session/Interrupt.h"
#include "engine/core/Engine.h"
#include "engine/prefs/ProfilePath.h"
#include "profile/GameConfiguration.h"

namespace iw::app {

Simulation::Simulation(SimulationOptions options, Settings settings)
    : options_(std::move(options)), settings_(std::move(settings)) {}

// Matches and purchases become bare arrays without field names, so the order of values here must
// agree with the positions outcomeFromJson() reads.
nlohmann::json toJson(const SessionOutcome& outcome) {
  nlohmann::json matches = nlohmann::json::array(), purchases = nlohmann::json::array();
  for (const MatchRecord& m : outcome.matches) {
    matches.push_back({m.mode, m.map, m.level, m.won, m.cashBefore, m.cashAfter, m.seconds, m.deaths});
  }
  for (const Purchase& p : outcome.purchases) purchases.push_back({p.what, p.matchesBefore});
  return {{"index", outcome.index},
          {"exitCode", outcome.exitCode},
          {"error", outcome.error},
          {"matches", matches},
          {"purchases", purchases}};
}

// A missing key or a value of the wrong type throws a JSON library exception.
SessionOutcome outcomeFromJson(const nlohmann::json& json) {
  SessionOutcome outcome;
  outcome.index = json.at("index");
  outcome.exitCode = json.at("exitCode");
  outcome.error = json.at("error");
  for (const auto& m : json.at("matches")) {
    outcome.matches.push_back({m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]});
  }
  for (const auto& p : json.at("purchases")) outcome.purchases.push_back({p[0], p[1]});
  return outcome;
}

// The + 1 matters for session 0 of a batch seeded with 0: a zero input would pass through every
// mixing step as zero.
std::uint64_t Simulation::sessionSeed(std::uint64_t seed, int index) {
  // splitmix64 of the pair: neighbouring sessions get unrelated seeds.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(index) + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::optional<SessionOutcome> Simulation::playOne(int index) const {
  PlayOptions options;
  options.seed = sessionSeed(options_.seed, index);
  options.dataDir = options_.dataDir;
  options.offline = options_.offline;
  // The session starts at the splash as a first launch does (the sound switch is stored there, and
  // the connectivity probe asked); a team battle session's profile has team battle opened.
  options.bot.matches = options_.matches;
  // Alternating takes precedence over a mode that was asked for; an absent mode stays absent and
  // so does not count as a team battle below.
  options.bot.mode =
      options_.alternateModes ? (index % 2 ? kit::GameMode::TeamBattle : kit::GameMode::Waves) : options_.mode;
  std::ostringstream err;
  GameSession session(openPreferenceStore(":memory:", StoreAccess::Write), settings_, options, nullptr, err);
  if (options.bot.mode == kit::GameMode::TeamBattle) GameConfiguration::SetMutiplayerMode(1);
  PlayerBot bot(session.engine(), options.bot);
  SessionOutcome outcome;
  outcome.index = index;
  if (session.start()) {
    while (!session.over()) {
      if (interruptRequested()) return std::nullopt;  // a session cut short is no outcome
      session.frame([&bot] { bot.beforeFrame(); });
    }
    outcome.exitCode = session.finish();
  } else {
    outcome.exitCode = kExitBadInput;
  }
  // A bot that could not play what it was asked to, or gave up, fails the session.
  if (bot.failure()) {
    err << "the bot cannot play the match asked for: " << *bot.failure() << '\n';
    // An error code from the session itself is kept; only a normal finish is overridden.
    if (outcome.exitCode == kExitDone) outcome.exitCode = kExitBadInput;
  } else if (bot.gaveUp() && outcome.exitCode == kExitDone) {
    err << "the bot gave up after " << bot.matchesPlayed() << " of " << options_.matches << " matches\n";
    outcome.exitCode = kExitGaveUp;
  }
  outcome.matches = session.tally().matches();
  outcome.purchases = session.tally().purchases();
  // Read last, so that the bot's messages written above are included.
  outcome.error = err.str();
  return outcome;
}

std::vector<SessionOutcome> Simulation::run(const std::function<void(int done)>& progress, int first, int step) {
  // Rounds up so that a partial last step counts: 10 sessions from 1 by 4 give (10 - 1 + 3) / 4 =
  // 3, namely 1, 5 and 9. The step must be at least 1.
  const int count = first < options_.sessions ? (options_.sessions - first + step - 1) / step : 0;
  std::vector<std::optional<SessionOutcome>> outcomes(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  int done = 0;
  const int threads = std::min(options_.jobs, count);
  int working = threads;
  auto work = [&] {
    for (int slot = next++; slot < count && !interruptRequested(); slot = next++) {
      // Played without the mutex, which is taken only to record the result; otherwise the sessions
      // would run one at a time.
      std::optional<SessionOutcome> outcome = playOne(first + slot * step);
      if (!outcome) break;
      std::lock_guard lock(mutex);
      outcomes[static_cast<std::size_t>(slot)] = std::move(outcome);
      ++done;
      finished.notify_one();
    }
    std::lock_guard lock(mutex);
    --working;
    finished.notify_one();
  };
  // Declared after everything the workers use, so the joining destructors run before that state is
  // destroyed. The lock below is declared later still and is released first, which lets the
  // workers finish.
  std::vector<std::jthread> workers;
  workers.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) workers.emplace_back(work);
  std::unique_lock lock(mutex);
  // Woken by each finished session, and every 0.2 s so that `progress` can look elsewhere too.
  for (int reported = -1; working > 0 || reported < done;) {
    // As reported starts at -1, the first pass does not wait, and even an empty batch gets one
    // progress(0) call.
    finished.wait_for(lock, std::chrono::milliseconds(200), [&] { return done > reported || working == 0; });
    reported = done;
    // The callback runs unlocked, so a slow one does not hold up workers that want to record a
    // session.
    lock.unlock();
    progress(reported);
    lock.lock();
  }
  std::vector<SessionOutcome> played;
  for (std::optional<SessionOutcome>& outcome : outcomes) {
    if (outcome) played.push_back(std::move(*outcome));
  }
  return played;
}

}  // namespace iw::app
