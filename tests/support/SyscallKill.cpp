#include "support/SyscallKill.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace iw::test {
namespace {

constexpr int kCannotTrace = 97;

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  return status;
}

void resume(pid_t pid, int signal) {
  if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) {
    throw std::system_error(errno, std::generic_category(), "ptrace");
  }
}

}  // namespace

bool killAtSyscall(const std::function<void()>& body, int n) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid == 0) {
    // Stopped until the tracer is ready, so the count starts with `body`; untraced, a stop would
    // never be seen.
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kCannotTrace);
    ::raise(SIGSTOP);
    try {
      body();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = waitFor(pid);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotTrace) throw TracingRefused();
  if (!WIFSTOPPED(status)) throw std::runtime_error("the traced child did not stop");
  // Syscall stops are told from signals by bit 0x80; the child dies with the tracer.
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int entered = 0;
  bool inside = false;  // syscall stops alternate between entry and exit
  int pending = 0;
  for (;;) {
    resume(pid, pending);
    pending = 0;
    status = waitFor(pid);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pending = WSTOPSIG(status);
      continue;
    }
    inside = !inside;
    if (inside && ++entered == n) {
      ::kill(pid, SIGKILL);
      waitFor(pid);
      return true;
    }
  }
}

}  // namespace iw::test
