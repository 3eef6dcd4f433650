#pragma once
// What an X display shows: the root window's pixels, read through Xlib (kept out of the tests'
// own files, whose names its macros would clash with).
#include <array>
#include <vector>

namespace iw::test {

struct DisplayPixels {
  int width = 0, height = 0;
  std::vector<std::array<int, 3>> rgb;  // top row first
  std::array<int, 3> at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// The top left `width` x `height` of the display DISPLAY names; empty when it cannot be read.
DisplayPixels readDisplay(int width, int height);

}  // namespace iw::test
