#pragma once
// Kills a piece of work at a chosen system call, to show what a crash at that moment leaves behind.
#include <functional>

namespace iw::test {

// Runs `body` in a forked copy of the test process traced by this one and sends it SIGKILL as it
// enters its `n`th system call counted from the start of `body` (1 is the first), before that call
// takes effect. Returns true when the child was killed so, false when `body` ended first.
bool killAtSyscall(const std::function<void()>& body, int n);

}  // namespace iw::test
