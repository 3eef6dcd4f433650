/*
 * Starts an Xvfb process, learns its display number through a pipe and points DISPLAY at it. The
 * constructor returns only once that number has arrived, so windows can be opened straight away.
 * The destructor ends the process and reaps it, but leaves DISPLAY as it was set.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace iw::test {

bool VirtualDisplay::onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

VirtualDisplay::VirtualDisplay() {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("Xvfb: no pipe");
  // -displayfd: the server picks a free display and writes its number there once it listens, so
  // tests running side by side never collide.
  std::string fd = std::to_string(pipe[1]);
  std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  // The parent's write end is closed by now, so a server that dies early shows up as end of file
  // in the read below.
  if (spawned != 0) {
    ::close(pipe[0]);
    throw std::runtime_error("Xvfb: cannot start it");
  }
  std::string number;
  pollfd wait{pipe[0], POLLIN, 0};
  // The 10 s limit applies to each byte. "12" and a newline give ":12"; a timeout or end of file
  // before any digit leaves `number` empty.
  while (::poll(&wait, 1, 10000) > 0) {
    char c = 0;
    if (::read(pipe[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(pipe[0]);
  if (number.empty()) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    throw std::runtime_error("Xvfb: no display came up");
  }
  name_ = ":" + number;
  ::setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace iw::test
