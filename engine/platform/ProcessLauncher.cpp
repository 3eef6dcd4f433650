/*
 * Spawns children without waiting for them and keeps their pids until a later launch or the
 * destructor collects them.
 */
#include "engine/platform/ProcessLauncher.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace iw {

ProcessLauncher::~ProcessLauncher() { reapEnded(); }

void ProcessLauncher::reapEnded() {
  // With WNOHANG, waitpid gives 0 for a child that still runs, which stays listed; a reaped pid or
  // an error drops the entry.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool ProcessLauncher::launch(const std::vector<std::string>& argv) {
  reapEnded();
  if (argv.empty()) return false;
  // posix_spawnp wants mutable char pointers; args points into this copy, so it must stay
  // unchanged until the call returns.
  std::vector<std::string> text = argv;
  std::vector<char*> args;
  args.reserve(text.size() + 1);
  for (std::string& arg : text) args.push_back(arg.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The error number is the return value of posix_spawnp, not errno.
  if (error != 0) {
    logError(fmt::format("cannot start {}: {}", argv[0], std::strerror(error)));
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace iw
