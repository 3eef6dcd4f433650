#pragma once
// Starts helper programs (the system's link opener) without a shell: the program and its arguments
// go to posix_spawnp as an argument vector, so no character of an argument is ever interpreted.
// The child reads nothing and writes its standard output nowhere (the transcript stays clean); its
// errors go to our standard error. Ended children are reaped on the next launch and on destruction.
#include <sys/types.h>

#include <string>
#include <vector>

namespace iw {

class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // Starts argv[0], searched on PATH, with argv as its arguments. Returns false, with a logged
  // error, when it cannot be started.
  bool launch(const std::vector<std::string>& argv);

 private:
  void reapEnded();
  std::vector<pid_t> children_;
};

}  // namespace iw
