/*
 * Runs this process's part of a batch of simulated sessions and, on rank 0, turns the outcomes
 * into a report that is written to a folder and printed. With a share, the ranks pass their
 * outcomes through gatherAll as JSON, and the others then return without reporting. Without one, a
 * single process does it all.
 */
#include "app/SimulateCommand.h"

#include <chrono>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/BatchShare.h"
#include "app/ExitCodes.h"
#include "app/ProgressBar.h"
#include "app/SimulationReport.h"

namespace iw::app {

namespace {

// Every process's outcomes on the first process, in session order; nothing on the others.
std::vector<SessionOutcome> gatherAll(BatchShare& share, const std::vector<SessionOutcome>& mine, int sessions) {
  nlohmann::json part = nlohmann::json::array();
  for (const SessionOutcome& outcome : mine) part.push_back(toJson(outcome));
  // Each outcome goes to the slot of its own index, so the order in which the parts arrive does
  // not matter; at() throws on an index outside the batch.
  std::vector<SessionOutcome> all(static_cast<std::size_t>(share.rank() == 0 ? sessions : 0));
  for (const std::string& text : share.gather(part.dump())) {
    for (const nlohmann::json& entry : nlohmann::json::parse(text)) {
      SessionOutcome outcome = outcomeFromJson(entry);
      all.at(static_cast<std::size_t>(outcome.index)) = std::move(outcome);
    }
  }
  return all;
}

}  // namespace

int runSimulate(const SimulationOptions& options, Settings settings, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err, bool terminal, BatchShare* share) {
  // No share counts as rank 0 of 1. For 10 sessions on 4 ranks, `mine` comes to 3, 3, 2 and 2.
  const int rank = share ? share->rank() : 0, ranks = share ? share->ranks() : 1;
  // Each process shows the progress of its own part; the first one's stands for them all.
  const int mine = rank < options.sessions ? (options.sessions - rank + ranks - 1) / ranks : 0;
  std::ostringstream elsewhere;
  ProgressBar progress(rank == 0 ? err : elsewhere, terminal, mine, "sessions");
  const auto began = std::chrono::steady_clock::now();
  std::vector<SessionOutcome> outcomes =
      Simulation(options, std::move(settings)).run([&progress](int done) { progress.update(done); }, rank, ranks);
  // Stands before the early return so that the other ranks hand in their outcomes too.
  if (share) outcomes = gatherAll(*share, outcomes, options.sessions);
  if (rank != 0) return kExitDone;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  SimulationReport report(options, outcomes);
  try {
    report.writeTo(folder);
  } catch (const std::runtime_error& error) {
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  out << report.text();
  err << "report written to " << folder.string() << " in " << static_cast<long>(took.count() + 0.5) << " s\n";
  for (const SessionOutcome& outcome : outcomes) {
    // Checked last: a failed session changes the exit code, but the report is already written and
    // printed.
    if (outcome.exitCode != kExitDone) return kExitBadInput;
  }
  return kExitDone;
}

}  // namespace iw::app
