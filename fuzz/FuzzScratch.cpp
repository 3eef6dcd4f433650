/*
 * Gives a process one scratch folder, created on first use and removed at normal exit.
 */
#include "fuzz/FuzzScratch.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace iw::fuzz {

FuzzScratch& FuzzScratch::get() {
  static FuzzScratch scratch;
  return scratch;
}

// The process id in the name keeps harnesses running side by side out of each other's files.
FuzzScratch::FuzzScratch()
    : folder_(std::filesystem::temp_directory_path() / ("ironwake-fuzz-" + std::to_string(getpid()))) {
  std::filesystem::create_directories(folder_);
  setLogSink([](LogLevel, std::string_view) {});
}

FuzzScratch::~FuzzScratch() {
  // The error code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path FuzzScratch::write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
  std::filesystem::path file = folder_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Flushing before the check brings out write errors that buffering would otherwise hide.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::filesystem::path FuzzScratch::freshFolder(const std::string& name) const {
  std::filesystem::path folder = folder_ / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace iw::fuzz
