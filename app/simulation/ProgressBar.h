#pragma once
// Progress of a long run on standard error: a bar redrawn in place on a terminal, else a plain line
// at each tenth of the way (a log or a pipe gets no control characters).
#include <iosfwd>
#include <string>

namespace iw::app {

class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool terminal, int total, std::string unit);
  void update(int done);

 private:
  std::ostream& out_;
  bool terminal_;
  int total_;
  std::string unit_;
  int lastTenth_ = 0;
};

}  // namespace iw::app
