#pragma once
// The parsed JSON files of one engine: each file is read and parsed once, on its first request,
// and kept, so the check of the data folder at start-up and every later load of a scene or a data
// asset share one parse. A file changed on disk since it was read (size or modification time) is
// read again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace iw {

class JsonDocuments {
 public:
  // The document in `file`; throws JsonTextError naming the file, and keeps nothing, when it cannot
  // be read or parsed.
  const nlohmann::json& read(const std::filesystem::path& file);

 private:
  struct Entry {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    nlohmann::json doc;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace iw
