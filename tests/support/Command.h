#pragma once
// Runs the `ironwake` program (the build's own, named by $IRONWAKE_CLI) as a separate process,
// without a shell, and collects what it printed.
#include <map>
#include <string>
#include <vector>

namespace iw::test {

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// `environment` entries are added to (or replace) the test's own environment.
CommandResult runIronwake(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment = {});

}  // namespace iw::test
