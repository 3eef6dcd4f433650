/*
 * Forks a child to run one function and turns the way it ended into a single number, killing it on
 * destruction if nobody has waited for it.
 */
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace iw::test {

ChildProcess::ChildProcess(const std::function<void()>& body) : pid_(::fork()) {
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid_ == 0) {
    try {
      body();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
}

ChildProcess::~ChildProcess() {
  if (reaped_) return;
  try {
    kill();
  } catch (const std::system_error&) {
    // Already reaped elsewhere (or never started): nothing is left to wait for.
  }
}

int ChildProcess::wait() {
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    // A signal handled by the parent can interrupt the wait, which is then simply repeated.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  reaped_ = true;
  // A child ended by SIGKILL (9) gives 137.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int ChildProcess::kill() {
  ::kill(pid_, SIGKILL);
  return wait();
}

}  // namespace iw::test
