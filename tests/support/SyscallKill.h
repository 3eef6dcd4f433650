#pragma once
// Kills a piece of work at a chosen system call, to show what a crash at that moment leaves behind.
#include <functional>
#include <stdexcept>

namespace iw::test {

// This machine lets no process trace another (a container without ptrace).
class TracingRefused : public std::runtime_error {
 public:
  TracingRefused() : std::runtime_error("this machine does not let a process trace its child") {}
};

// Runs `body` in a forked copy of the test process traced by this one and sends it SIGKILL as it
// enters its `n`th system call counted from the start of `body` (1 is the first), before that call
// takes effect. Returns true when the child was killed so, false when `body` ended first. Throws
// TracingRefused where tracing is not permitted.
bool killAtSyscall(const std::function<void()>& body, int n);

}  // namespace iw::test
