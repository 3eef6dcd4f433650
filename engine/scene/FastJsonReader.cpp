#include "engine/scene/FastJsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/JsonText.h"

namespace iw {

using nlohmann::json;

std::optional<json> FastJsonReader::read(std::string_view text) {
  FastJsonReader reader(text);
  json document;
  reader.skipSpace();
  if (!reader.value(document, 0)) return std::nullopt;
  reader.skipSpace();
  if (reader.at_ != text.size()) return std::nullopt;
  return document;
}

void FastJsonReader::skipSpace() {
  while (at_ < text_.size()) {
    char c = text_[at_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++at_;
  }
}

bool FastJsonReader::value(json& out, std::size_t depth) {
  if (at_ >= text_.size()) return false;
  switch (text_[at_]) {
    case '{':
      return object(out, depth);
    case '[':
      return array(out, depth);
    case '"': {
      std::string text;
      if (!string(text)) return false;
      out = std::move(text);
      return true;
    }
    case 't':
      out = true;
      return literal("true");
    case 'f':
      out = false;
      return literal("false");
    case 'n':
      out = nullptr;
      return literal("null");
    default:
      return number(out);
  }
}

// The library refuses to open a container inside kMaxJsonDepth open ones; so does this reader.
bool FastJsonReader::object(json& out, std::size_t depth) {
  if (depth >= kMaxJsonDepth) return false;
  ++at_;
  out = json::object();
  json::object_t& members = out.get_ref<json::object_t&>();
  skipSpace();
  if (at_ < text_.size() && text_[at_] == '}') {
    ++at_;
    return true;
  }
  for (;;) {
    std::string key;
    if (at_ >= text_.size() || text_[at_] != '"' || !string(key)) return false;
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != ':') return false;
    ++at_;
    skipSpace();
    // The generators write keys in order, so the hint at the end places most of them at once. A key
    // given twice keeps its place and takes the later value, as with the library.
    if (!value(members.try_emplace(members.end(), std::move(key))->second, depth + 1)) return false;
    skipSpace();
    if (at_ >= text_.size()) return false;
    char next = text_[at_++];
    if (next == '}') return true;
    if (next != ',') return false;
    skipSpace();
  }
}

bool FastJsonReader::array(json& out, std::size_t depth) {
  if (depth >= kMaxJsonDepth) return false;
  ++at_;
  out = json::array();
  json::array_t& elements = out.get_ref<json::array_t&>();
  skipSpace();
  if (at_ < text_.size() && text_[at_] == ']') {
    ++at_;
    return true;
  }
  for (;;) {
    if (!value(elements.emplace_back(), depth + 1)) return false;
    skipSpace();
    if (at_ >= text_.size()) return false;
    char next = text_[at_++];
    if (next == ']') return true;
    if (next != ',') return false;
    skipSpace();
  }
}

bool FastJsonReader::string(std::string& out) {
  ++at_;  // the opening quote
  std::size_t start = at_;
  for (;;) {
    if (at_ >= text_.size()) return false;
    auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      out.append(text_.substr(start, at_ - start));
      ++at_;
      return true;
    }
    if (c < 0x20 || c >= 0x80) return false;
    if (c != '\\') {
      ++at_;
      continue;
    }
    out.append(text_.substr(start, at_ - start));
    if (++at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '"':
      case '\\':
      case '/':
        out += text_[at_];
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        return false;  // \u and anything not an escape
    }
    start = ++at_;
  }
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, typed as the library types it: a whole number is
// unsigned unless it has a minus sign, anything with a fraction or an exponent is a double.
bool FastJsonReader::number(json& out) {
  auto digit = [&] { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; };
  auto digits = [&] {
    if (!digit()) return false;
    while (digit()) ++at_;
    return true;
  };
  std::size_t start = at_;
  bool negative = text_[at_] == '-';
  if (negative) ++at_;
  if (at_ < text_.size() && text_[at_] == '0') {
    ++at_;
  } else if (!digits()) {
    return false;
  }
  std::size_t wholeEnd = at_;
  bool fraction = at_ < text_.size() && text_[at_] == '.';
  if (fraction && (++at_, !digits())) return false;
  bool exponent = at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E');
  if (exponent) {
    ++at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    if (!digits()) return false;
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + at_;
  if (!fraction && !exponent) {
    // Up to 18 digits fit either integer type; longer ones the library may turn into doubles.
    std::size_t firstDigit = start + (negative ? 1 : 0);
    if (wholeEnd - firstDigit > 18) return false;
    std::uint64_t magnitude = 0;
    for (std::size_t i = firstDigit; i < wholeEnd; ++i)
      magnitude = magnitude * 10 + static_cast<unsigned>(text_[i] - '0');
    if (negative) {
      out = static_cast<json::number_integer_t>(-static_cast<std::int64_t>(magnitude));
    } else {
      out = static_cast<json::number_unsigned_t>(magnitude);
    }
    return true;
  }
  double number = 0;
  auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last || !std::isfinite(number)) return false;
  out = number;
  return true;
}

bool FastJsonReader::literal(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

}  // namespace iw
