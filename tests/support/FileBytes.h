#pragma once
// A file's bytes read whole, and written whole, for tests that damage or inspect files on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace iw::test {

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace iw::test
