#pragma once
// Parsing the JSON of the files the program reads (settings, the build list, scenes, data assets)
// so that every problem names where it is: the file, the line and column, and the field being read
// ("objects[2].components[0].fields.speed"). Whatever the JSON library reports while parsing (bad
// syntax, a number past the range of a double, text that is not UTF-8) and nesting deeper than
// kMaxJsonDepth become a JsonTextError, so no reader has to know the library's exception types.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace iw {

class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Deeper documents are refused: the readers walk them recursively.
constexpr std::size_t kMaxJsonDepth = 128;

// Parses `text`; errors start with `source` (the file name).
nlohmann::json parseJsonText(std::string_view text, std::string_view source);

// The bytes of `file`; a file that cannot be read is a JsonTextError naming it.
std::string readJsonFileText(const std::filesystem::path& file);

// Reads `file` and parses it; a file that cannot be read is a JsonTextError too.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// The JSON library's message without its "[json.exception.<kind>.<id>] " tag.
std::string jsonErrorText(const nlohmann::json::exception& error);

}  // namespace iw
