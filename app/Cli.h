#pragma once

namespace iw::app {

class BatchShare;

// Runs the `ironwake` command line; returns the process exit code. `share`, when given, spreads a
// simulate batch over the processes it joins.
int runCli(int argc, char** argv, BatchShare* share = nullptr);
}  // namespace iw::app
