#pragma once
// A forked copy of the test process running one function. A child still running when the object
// goes away is killed, so a failing test never leaves one behind.
#include <sys/types.h>

#include <functional>

namespace iw::test {

class ChildProcess {
 public:
  // The child runs `body` and ends with _exit (0, or 1 when `body` throws), skipping the parent's
  // exit handlers and destructors.
  explicit ChildProcess(const std::function<void()>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the child; returns its exit code, or 128 + the signal that ended it.
  int wait();
  // Sends SIGKILL and waits.
  int kill();

 private:
  pid_t pid_;
  bool reaped_ = false;
};

}  // namespace iw::test
