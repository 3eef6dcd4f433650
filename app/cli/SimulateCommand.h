#pragma once
// `ironwake simulate`: plays a batch of sessions (app/simulation/Simulation.h), shows its progress on standard
// error and writes the report (app/simulation/SimulationReport.h) to a folder, printing its text.
#include <iosfwd>

#include "app/simulation/Simulation.h"

namespace iw::app {

class BatchShare;

// Returns the exit code: 1 when the report cannot be written or a session could not run. With a
// share, this process plays its part of the sessions and only the first process reports.
int runSimulate(const SimulationOptions& options, Settings settings, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err, bool terminal, BatchShare* share = nullptr);

}  // namespace iw::app
