#include "engine/scene/JsonText.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/scene/FastJsonReader.h"

namespace iw {
namespace {

using nlohmann::json;

// Builds the document from the parser's events, keeping the path to the value being read so that
// an error can name it.
// Its callbacks may throw (allocation), which the parse passes on to the caller as a load error.
class DocumentBuilder {  // NOLINT(bugprone-exception-escape)
 public:
  json take() { return std::move(root_); }
  const std::optional<std::string>& problem() const { return problem_; }
  std::size_t problemPosition() const { return problemPosition_; }

  // The path of the value being read: keys joined by '.', array elements as [index].
  std::string path() const {
    std::string text;
    for (const Frame& frame : frames_) {
      if (frame.container->is_array()) {
        // An array below the innermost frame holds that frame's container as its last element.
        bool open = &frame != &frames_.back();
        text += fmt::format("[{}]", frame.container->size() - (open ? 1 : 0));
      } else if (frame.key) {
        if (!text.empty()) text += '.';
        text += *frame.key;
      }
    }
    return text;
  }

  bool null() { return put(nullptr); }
  bool boolean(bool value) { return put(value); }
  bool number_integer(json::number_integer_t value) { return put(value); }
  bool number_unsigned(json::number_unsigned_t value) { return put(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return put(value); }
  bool string(json::string_t& value) { return put(std::move(value)); }
  bool binary(json::binary_t& value) { return put(json::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(json::string_t& name) {
    frames_.back().key = name;
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    problemPosition_ = position;
    if (error.id == 406) {
      problem_ = fmt::format("the number {} is out of range", token);
    } else {
      // The library's text, without its "parse error at line L, column C: ": the message says where.
      std::string text = jsonErrorText(error);
      if (text.starts_with("parse error")) {
        if (std::size_t colon = text.find(": "); colon != std::string::npos) text.erase(0, colon + 2);
      }
      problem_ = std::move(text);
    }
    return false;
  }

  // Set once the parser stops because the nesting limit was passed.
  bool tooDeep() const { return tooDeep_; }

 private:
  struct Frame {
    json* container;
    std::optional<std::string> key;  // for objects: the key of the value being read
  };

  // Places `value` where the parser is and returns where it went.
  json* place(json value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = frames_.back();
    if (frame.container->is_array()) {
      frame.container->push_back(std::move(value));
      return &frame.container->back();
    }
    json& slot = (*frame.container)[*frame.key];
    slot = std::move(value);
    return &slot;
  }

  bool put(json value) {
    place(std::move(value));
    return true;
  }

  bool open(json container) {
    if (frames_.size() >= kMaxJsonDepth) {
      tooDeep_ = true;
      return false;
    }
    frames_.push_back({place(std::move(container)), std::nullopt});
    return true;
  }

  bool close() {
    frames_.pop_back();
    return true;
  }

  json root_;
  std::vector<Frame> frames_;
  std::optional<std::string> problem_;
  std::size_t problemPosition_ = 0;
  bool tooDeep_ = false;
};

// The 1-based line and column of byte `position` of `text`.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t position) {
  text = text.substr(0, std::min(position, text.size()));
  std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::size_t lineStart = text.rfind('\n');
  std::size_t column = lineStart == std::string_view::npos ? text.size() : text.size() - lineStart - 1;
  return {line, column == 0 ? 1 : column};
}

// The byte just past the bracket that opens level kMaxJsonDepth + 1 (the parser stops there without a
// position of its own).
std::size_t depthLimitPosition(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return text.size();
}

}  // namespace

json parseJsonText(std::string_view text, std::string_view source) {
  if (std::optional<json> document = FastJsonReader::read(text)) return std::move(*document);
  // What the quick reader declines the library reads: the rare document it does not handle, or the
  // message that names where a document goes wrong.
  DocumentBuilder builder;
  if (json::sax_parse(text.begin(), text.end(), &builder)) return builder.take();
  std::string where = builder.path();
  std::string field = where.empty() ? std::string() : fmt::format(", field \"{}\"", where);
  std::size_t position = builder.tooDeep() ? depthLimitPosition(text) : builder.problemPosition();
  std::string problem = builder.tooDeep() ? fmt::format("nested deeper than {} levels", kMaxJsonDepth)
                                          : builder.problem().value_or("unreadable");
  auto [line, column] = lineAndColumn(text, position);
  throw JsonTextError(
      fmt::format("{}: not valid JSON at line {}, column {}{}: {}", source, line, column, field, problem));
}

std::string jsonErrorText(const nlohmann::json::exception& error) {
  std::string_view text = error.what();
  if (text.starts_with("[json.exception.")) {
    if (std::size_t end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

std::string readJsonFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw JsonTextError(fmt::format("{}: cannot be read", file.string()));
  std::string text;
  // The size is only a hint (a file that is not a regular one has none, a growing one reads on).
  std::error_code noSize;
  if (std::uintmax_t size = std::filesystem::file_size(file, noSize); !noSize) text.reserve(size);
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw JsonTextError(fmt::format("{}: cannot be read", file.string()));
  return text;
}

json readJsonFile(const std::filesystem::path& file) { return parseJsonText(readJsonFileText(file), file.string()); }

}  // namespace iw
