#pragma once
// Runs the `ironwake` program (the build's own, named by $IRONWAKE_CLI) as a separate process,
// without a shell, and collects what it printed.
#include <sys/types.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace iw::test {

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// `environment` entries are added to (or replace) the test's own environment.
CommandResult runIronwake(const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& environment = {});

// `ironwake` running in the background, its output read while it runs. A process still running when
// the object goes away is killed.
class RunningIronwake {
 public:
  explicit RunningIronwake(const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment = {});
  ~RunningIronwake();
  RunningIronwake(const RunningIronwake&) = delete;
  RunningIronwake& operator=(const RunningIronwake&) = delete;

  // Reads until standard output holds `text`, the process closes it or `seconds` pass; returns
  // whether it holds `text`.
  bool waitForOutput(std::string_view text, double seconds);
  // Reads everything until the process ends and returns what it printed and its exit code.
  CommandResult finish();
  // Sends SIGKILL, then finishes.
  CommandResult kill();
  // Sends SIGINT (Ctrl-C), then finishes.
  CommandResult interrupt();

 private:
  // Reads what is ready within `milliseconds` (-1: waits); false once both streams are closed.
  bool readSome(int milliseconds);

  pid_t pid_ = -1;
  int fds_[2] = {-1, -1};  // standard output and error
  CommandResult result_;
};

}  // namespace iw::test
