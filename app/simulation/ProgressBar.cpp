/*
 * Turns a count of finished work into a redrawn bar or occasional log lines, flushing each so it
 * shows at once.
 */
#include "app/simulation/ProgressBar.h"

#include <fmt/format.h>

#include <ostream>

namespace iw::app {

constexpr int kBarWidth = 40;

ProgressBar::ProgressBar(std::ostream& out, bool terminal, int total, std::string unit)
    : out_(out), terminal_(terminal), total_(total), unit_(std::move(unit)) {}

void ProgressBar::update(int done) {
  if (terminal_) {
    int filled = total_ > 0 ? done * kBarWidth / total_ : kBarWidth;
    out_ << fmt::format("\r[{}{}] {}/{} {}", std::string(static_cast<std::size_t>(filled), '#'),
                        std::string(static_cast<std::size_t>(kBarWidth - filled), '.'), done, total_, unit_)
         << (done >= total_ ? "\n" : "") << std::flush;
    return;
  }
  int tenth = total_ > 0 ? done * 10 / total_ : 10;
  // With a total of 25, a step from 2 to 8 done jumps to tenth 3 and prints one line, not three.
  if (tenth > lastTenth_ || done == total_) {
    lastTenth_ = tenth;
    out_ << fmt::format("{}/{} {}\n", done, total_, unit_) << std::flush;
  }
}

}  // namespace iw::app
