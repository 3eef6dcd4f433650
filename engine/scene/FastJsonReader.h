#pragma once
// A quick reader for the common case of the program's JSON files: well-formed documents of plain
// ASCII text. It builds the same document the JSON library's parser builds, several times faster,
// because it reads the text in place and builds objects and arrays directly; nothing is kept for
// error messages. Whatever it does not handle itself it declines (returns no document) rather than
// guess: any syntax error, text outside ASCII, a \u escape, a byte order mark, an integer of more
// than 18 digits, a number past the range of a double, nesting deeper than kMaxJsonDepth. The
// caller then parses with the library, which gives the document or the precise message.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace iw {

class FastJsonReader {
 public:
  // The document in `text`, or nothing when the reader declines it.
  static std::optional<nlohmann::json> read(std::string_view text);
  // Whether read() would give a document for `text`, found without building it (so without an
  // allocation); a text it declines may still be JSON the library reads.
  static bool check(std::string_view text);

 private:
  explicit FastJsonReader(std::string_view text) : text_(text) {}

  // Each reads one value at the reading place into `out`; a null `out` only checks it.
  bool document(nlohmann::json* out);
  bool value(nlohmann::json* out, std::size_t depth);
  bool object(nlohmann::json* out, std::size_t depth);
  bool array(nlohmann::json* out, std::size_t depth);
  bool string(std::string* out);
  bool number(nlohmann::json* out);
  bool literal(std::string_view word);
  void skipSpace();

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace iw
