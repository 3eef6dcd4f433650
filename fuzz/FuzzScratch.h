#pragma once
// What every harness needs around the code it feeds: a folder of this process's own for the files
// the input becomes (removed at exit), and a log sink that keeps the game's warnings off the
// fuzzer's output.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace iw::fuzz {

class FuzzScratch {
 public:
  // The process's scratch folder, made on first use.
  static FuzzScratch& get();

  const std::filesystem::path& folder() const { return folder_; }
  // Writes the input as `name` inside the folder (replacing it) and returns its path.
  std::filesystem::path write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
  // An empty folder inside the scratch folder, emptied again on each call.
  std::filesystem::path freshFolder(const std::string& name) const;

  ~FuzzScratch();
  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

 private:
  FuzzScratch();
  std::filesystem::path folder_;
};

}  // namespace iw::fuzz
