#include "app/SimulateCommand.h"

#include <chrono>
#include <ostream>
#include <stdexcept>

#include "app/ExitCodes.h"
#include "app/ProgressBar.h"
#include "app/SimulationReport.h"

namespace iw::app {

int runSimulate(const SimulationOptions& options, Settings settings, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err, bool terminal) {
  ProgressBar progress(err, terminal, options.sessions, "sessions");
  const auto began = std::chrono::steady_clock::now();
  std::vector<SessionOutcome> outcomes =
      Simulation(options, std::move(settings)).run([&progress](int done) { progress.update(done); });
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
    if (outcome.exitCode != kExitDone) return kExitBadInput;
  }
  return kExitDone;
}

}  // namespace iw::app
