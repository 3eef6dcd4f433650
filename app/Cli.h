#pragma once

namespace iw::app {
// Runs the `ironwake` command line; returns the process exit code.
int runCli(int argc, char** argv);
}  // namespace iw::app
