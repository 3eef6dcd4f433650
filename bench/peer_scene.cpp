// The engine's side of the peer comparison (bench/peer/run): N objects, each with an update that
// counts frames and a routine that wakes every half second, run for F frames of 1/60 s. The first
// frame (starts, routines reaching their first wait) is not timed; the next F frames are. Prints
//   elapsed_usec=<timed frames> ticks=<updates> timeouts=<routine wake-ups>
// the same line the peer project prints, so the two runs can be checked to do the same work.
//
//   peer_scene OBJECTS FRAMES
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace {

struct Ticker : iw::Behaviour {
  long ticks = 0;
  long timeouts = 0;
  void start() override { startRoutine(loop()); }
  void update() override { ++ticks; }
  iw::Routine loop() {
    while (true) {
      co_await iw::seconds(0.5);
      ++timeouts;
    }
  }
};

bool parseCount(std::string_view text, long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
  long objects = 0, frames = 0;
  if (argc != 3 || !parseCount(argv[1], objects) || !parseCount(argv[2], frames)) {
    std::fputs("usage: peer_scene OBJECTS FRAMES (both positive whole numbers)\n", stderr);
    return 2;
  }
  constexpr double kFrame = 1.0 / 60.0;
  iw::Engine engine;
  std::vector<Ticker*> tickers;
  for (long i = 0; i < objects; ++i) tickers.push_back(&engine.createObject("Ticker").addComponent<Ticker>());
  engine.tick(kFrame);

  auto begin = std::chrono::steady_clock::now();
  for (long f = 0; f < frames; ++f) engine.tick(kFrame);
  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);

  long ticks = 0, timeouts = 0;
  for (const Ticker* t : tickers) {
    ticks += t->ticks;
    timeouts += t->timeouts;
  }
  fmt::print("elapsed_usec={} ticks={} timeouts={}\n", elapsed.count(), ticks, timeouts);
  return 0;
}
