/*
 * Starts the program with its output and error streams on two pipes and gathers both while it
 * runs. The constructor builds the arguments and environment, spawns the process and keeps the
 * read ends. `readSome` is the one place that reads them; `waitForOutput` and `finish` loop over
 * it. `finish` also reaps the process, and `kill` and `interrupt` end in it.
 */
#include "support/Command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace iw::test {

CommandResult runIronwake(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment) {
  return RunningIronwake(args, environment).finish();
}

RunningIronwake::RunningIronwake(const std::vector<std::string>& args,
                                 const std::map<std::string, std::string>& environment) {
  const char* program = std::getenv("IRONWAKE_CLI");
  if (!program) {
    ADD_FAILURE() << "IRONWAKE_CLI is not set; run the tests through ctest";
    return;
  }
  // `argv` points into these strings, so they must stay unchanged until the spawn; the same holds
  // for `envText` and `envp`.
  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argvText.size() + 1);
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // Applied after the inherited variables, so a given name replaces the inherited value instead of
  // appearing twice.
  for (const auto& [k, v] : environment) env[k] = v;
  std::vector<std::string> envText;
  envText.reserve(env.size());
  for (const auto& [k, v] : env) envText.push_back(std::string(k).append("=").append(v));
  std::vector<char*> envp;
  envp.reserve(envText.size() + 1);
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  int outPipe[2], errPipe[2];
  // Close-on-exec keeps the original pipe ends out of started programs; the copies made by dup2
  // below do not carry the flag.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write ends, or the pipes would never report their end and `finish`
  // would wait forever.
  close(outPipe[1]);
  close(errPipe[1]);
  // posix_spawn returns the error number itself instead of setting errno.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
    close(outPipe[0]);
    close(errPipe[0]);
    pid_ = -1;
    return;
  }
  fds_[0] = outPipe[0];
  fds_[1] = errPipe[0];
}

RunningIronwake::~RunningIronwake() {
  if (pid_ > 0) kill();
}

bool RunningIronwake::readSome(int milliseconds) {
  // poll skips negative descriptors, so a stream that is already closed needs no special case.
  pollfd fds[2] = {{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}};
  if (fds_[0] < 0 && fds_[1] < 0) return false;
  // A timeout or an interrupted poll also returns true: the streams are still open and the caller
  // decides whether to go on.
  if (poll(fds, 2, milliseconds) <= 0) return true;
  std::string* sinks[2] = {&result_.out, &result_.err};
  for (int i = 0; i < 2; ++i) {
    // A hang-up can arrive without data; the read then returns 0 and the stream is closed below.
    if (fds_[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
    char buffer[4096];
    const ssize_t n = read(fds_[i], buffer, sizeof buffer);
    if (n > 0) {
      sinks[i]->append(buffer, static_cast<std::size_t>(n));
    } else {
      close(fds_[i]);
      fds_[i] = -1;
    }
  }
  return fds_[0] >= 0 || fds_[1] >= 0;
}

bool RunningIronwake::waitForOutput(std::string_view text, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (result_.out.find(text) == std::string::npos && fds_[0] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    // This collects standard error too, so the process cannot block on a full error pipe while its
    // output is awaited.
    readSome(static_cast<int>(left));
  }
  return result_.out.find(text) != std::string::npos;
}

CommandResult RunningIronwake::finish() {
  if (pid_ < 0) return result_;
  // Both pipes are drained before the wait, since a process blocked on a full pipe would never
  // exit.
  while (readSome(-1)) {
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  // Makes a repeated `finish` return the saved result and keeps the destructor from killing
  // anything.
  pid_ = -1;
  // A process ended by SIGINT (2) gives 130.
  result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result_;
}

CommandResult RunningIronwake::kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  return finish();
}

CommandResult RunningIronwake::interrupt() {
  if (pid_ > 0) ::kill(pid_, SIGINT);
  return finish();
}

}  // namespace iw::test
