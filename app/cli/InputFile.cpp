/*
 * Reads a stream or a file whole into a string, takes no more than a set number of bytes, and
 * turns each failure into an InputFileError that carries the input's name. The file route looks at
 * what the path is before opening it, then hands the open stream to the reader that also serves
 * streams given directly.
 */
#include "app/cli/InputFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

namespace iw::app {

std::string readInput(std::istream& in, const std::string& name, std::size_t limit) {
  // One byte beyond the limit is asked for: an input of exactly `limit` bytes still runs into its
  // end and sets eof, while a longer one fills the buffer without eof and is refused.
  std::string text(limit + 1, '\0');
  errno = 0;
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    throw InputFileError(fmt::format("{}: cannot be read: {}", name, errno != 0 ? std::strerror(errno) : "read error"));
  }
  if (!in.eof()) throw InputFileError(fmt::format("{}: more than the {} MiB an input may hold", name, limit >> 20));
  text.shrink_to_fit();
  return text;
}

std::string readInputFile(const std::string& file, bool regularOnly, std::size_t limit) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) throw InputFileError(fmt::format("cannot read {}: {}", file, error.message()));
  if (std::filesystem::is_directory(status)) throw InputFileError(fmt::format("{} is a directory", file));
  if (regularOnly && !std::filesystem::is_regular_file(status)) {
    throw InputFileError(fmt::format("{} is not a regular file", file));
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputFileError(fmt::format("cannot read {}: {}", file, std::strerror(errno)));
  return readInput(in, file, limit);
}

}  // namespace iw::app
