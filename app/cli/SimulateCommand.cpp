/*
 * Plays this process's part of a batch of sessions and, on the first process, turns all outcomes
 * into one report. Without a share there is a single process of rank 0. With one, the processes
 * agree on whether to start, the others send progress counts while they play, and the outcomes are
 * then gathered as JSON on rank 0, which alone writes, prints and judges them.
 */
#include "app/cli/SimulateCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/cli/ExitCodes.h"
#include "app/session/Interrupt.h"
#include "app/simulation/BatchShare.h"
#include "app/simulation/ProgressBar.h"
#include "app/simulation/SimulationReport.h"

namespace iw::app {

namespace {

// Every process's outcomes on the first process, in session order; nothing on the others.
std::vector<SessionOutcome> gatherAll(BatchShare& share, const std::vector<SessionOutcome>& mine) {
  nlohmann::json part = nlohmann::json::array();
  for (const SessionOutcome& outcome : mine) part.push_back(toJson(outcome));
  std::vector<SessionOutcome> all;
  for (const std::string& text : share.gather(part.dump())) {
    for (const nlohmann::json& entry : nlohmann::json::parse(text)) all.push_back(outcomeFromJson(entry));
  }
  // The gathered parts come one process after another; sorting by index restores the session
  // order.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  return all;
}

}  // namespace

int runSimulate(const SimulationOptions& options, Settings settings, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err, bool terminal, BatchShare* share) {
  const int rank = share ? share->rank() : 0;
  // A folder the report cannot go to is found before the first session, not after the last; the
  // first process writes the report, and every process stops when it cannot.
  std::optional<std::string> unwritable = rank == 0 ? SimulationReport::cannotWrite(folder) : std::nullopt;
  // Only rank 0 looked at the folder, so on the others `unwritable` is empty and says nothing;
  // with a share the decision is taken from fromFirst.
  if (share ? !share->fromFirst(!unwritable) : unwritable.has_value()) {
    if (unwritable) err << "ironwake: " << *unwritable << '\n';
    return kExitBadInput;
  }
  std::ostringstream elsewhere;
  // The first process shows the progress of every process's sessions.
  ProgressBar progress(rank == 0 ? err : elsewhere, terminal, options.sessions, "sessions");
  const auto began = std::chrono::steady_clock::now();
  auto onProgress = [&](int done) {
    if (!share) {
      progress.update(done);
    } else if (rank == 0) {
      progress.update(done + share->doneElsewhere(0.0));
    } else {
      share->tellDone(done, false);
    }
  };
  std::vector<SessionOutcome> outcomes =
      Simulation(options, std::move(settings)).run(onProgress, rank, share ? share->ranks() : 1);
  if (share) {
    // The closing count, marked as final, goes out before the gathering, because rank 0 stays in
    // the loop below until the others have finished.
    if (rank != 0) share->tellDone(static_cast<int>(outcomes.size()), true);
    while (rank == 0 && !share->othersFinished()) {
      progress.update(static_cast<int>(outcomes.size()) + share->doneElsewhere(0.2));
    }
    outcomes = gatherAll(*share, outcomes);
  }
  // The gathered outcomes are on rank 0 only, so another process cannot tell here whether a
  // session failed; its code reflects just an interrupt.
  if (rank != 0) return interruptRequested() ? kExitInterrupted : kExitDone;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  SimulationReport report(options, outcomes);
  try {
    report.writeTo(folder);
  } catch (const std::runtime_error& error) {
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  out << report.text();
  err << "report written to " << folder.string() << " in " << std::lround(took.count()) << " s\n";
  // Tested before the sessions' own codes, so an incomplete batch returns 130 even when one of its
  // sessions also failed. The report has been written by then in either case.
  if (report.incomplete()) return kExitInterrupted;
  for (const SessionOutcome& outcome : outcomes) {
    if (outcome.exitCode != kExitDone) return kExitBadInput;
  }
  return kExitDone;
}

}  // namespace iw::app
