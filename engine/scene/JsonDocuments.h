#pragma once
// The JSON files of one engine, each read from disk once. check() reads a file and makes sure it is
// JSON without building its document (the quick reader's check allocates nothing), keeping the
// text; read() builds the document on the first request, from the kept text when there is one, and
// keeps it for every later request. So a start-up check of every file costs little, and only the
// files a session loads are built. A file changed on disk since it was read (size or modification
// time) is read again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace iw {

class JsonDocuments {
 public:
  // Throws JsonTextError naming the file, line and field, and keeps nothing, when `file` cannot be
  // read or is not JSON.
  void check(const std::filesystem::path& file);
  // The document in `file`; throws JsonTextError naming the file, and keeps nothing, when it cannot
  // be read or parsed.
  const nlohmann::json& read(const std::filesystem::path& file);

 private:
  struct Entry {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    std::string text;  // checked, while the document is not built yet
    std::optional<nlohmann::json> doc;
  };
  // The entry of `file` when it is still what is on disk; otherwise a fresh one with the file's stamp.
  Entry* current(const std::filesystem::path& file, Entry& fresh);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace iw
