#pragma once
// An X server of its own for a test that opens windows: Xvfb on a display it picks itself, made the
// process's DISPLAY, stopped when the object goes away.
#include <sys/types.h>

#include <string>

namespace iw::test {

class VirtualDisplay {
 public:
  // Whether Xvfb can be found on the PATH; without it window tests skip.
  static bool available() { return onPath("Xvfb"); }
  // Whether `program` can be found on the PATH.
  static bool onPath(const std::string& program);
  // Throws std::runtime_error when the server does not come up within a few seconds.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace iw::test
