#pragma once
// `ironwake simulate`: plays a batch of sessions (app/Simulation.h), shows its progress on standard
// error and writes the report (app/SimulationReport.h) to a folder, printing its text.
#include <iosfwd>

#include "app/Simulation.h"

namespace iw::app {

// Returns the exit code: 1 when the report cannot be written or a session could not run.
int runSimulate(const SimulationOptions& options, Settings settings, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err, bool terminal);

}  // namespace iw::app
