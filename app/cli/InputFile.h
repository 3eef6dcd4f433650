#pragma once
// Inputs the program reads whole before acting on them (a profile to import, a script): bounded, so
// a device or a huge file cannot take all memory, and a read error is an error, never a short input.
#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace iw::app {

class InputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Largest input of either kind: an exported profile or a script is a few kilobytes.
inline constexpr std::size_t kInputLimit = std::size_t{4} << 20;

// Everything `in` holds, `name` saying what it is in messages. Throws InputFileError when it holds
// more than `limit` bytes or cannot be read to its end.
std::string readInput(std::istream& in, const std::string& name, std::size_t limit = kInputLimit);

// Everything in `file`. A directory is refused, and so, when `regularOnly`, is anything but a
// regular file (a pipe, a device). Throws InputFileError naming the file and the cause.
std::string readInputFile(const std::string& file, bool regularOnly, std::size_t limit = kInputLimit);

}  // namespace iw::app
