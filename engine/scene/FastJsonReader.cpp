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
  json document;
  // A failed parse may leave the document half filled, so it is dropped here.
  if (!FastJsonReader(text).document(&document)) return std::nullopt;
  return document;
}

bool FastJsonReader::check(std::string_view text) { return FastJsonReader(text).document(nullptr); }

bool FastJsonReader::document(json* out) {
  skipSpace();
  if (!value(out, 0)) return false;
  skipSpace();
  // Anything left after the value is a failure, so "{} x" is refused.
  return at_ == text_.size();
}

void FastJsonReader::skipSpace() {
  while (at_ < text_.size()) {
    char c = text_[at_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++at_;
  }
}

// depth is the number of containers already open around this value. On success at_ stands just
// past the value.
bool FastJsonReader::value(json* out, std::size_t depth) {
  if (at_ >= text_.size()) return false;
  switch (text_[at_]) {
    case '{':
      return object(out, depth);
    case '[':
      return array(out, depth);
    case '"': {
      if (!out) return string(nullptr);
      std::string text;
      if (!string(&text)) return false;
      *out = std::move(text);
      return true;
    }
    case 't':
      // The value is set before the word is checked; on a mismatch the whole document is discarded
      // anyway.
      if (out) *out = true;
      return literal("true");
    case 'f':
      if (out) *out = false;
      return literal("false");
    case 'n':
      if (out) *out = nullptr;
      return literal("null");
    default:
      return number(out);
  }
}

// The library refuses to open a container inside kMaxJsonDepth open ones; so does this reader.
bool FastJsonReader::object(json* out, std::size_t depth) {
  if (depth >= kMaxJsonDepth) return false;
  ++at_;
  json::object_t* members = nullptr;
  if (out) {
    *out = json::object();
    members = &out->get_ref<json::object_t&>();
  }
  skipSpace();
  if (at_ < text_.size() && text_[at_] == '}') {
    ++at_;
    return true;
  }
  for (;;) {
    std::string key;
    // This also runs after a comma, so {"a":1,} fails here: a closing brace is not a quote.
    if (at_ >= text_.size() || text_[at_] != '"' || !string(members ? &key : nullptr)) return false;
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != ':') return false;
    ++at_;
    skipSpace();
    // The hint at the end places a key at once whenever keys come in order (and costs nothing
    // otherwise). A key given twice keeps its place and takes the later value, as with the library.
    json* slot = members ? &members->try_emplace(members->end(), std::move(key))->second : nullptr;
    if (!value(slot, depth + 1)) return false;
    skipSpace();
    if (at_ >= text_.size()) return false;
    char next = text_[at_++];
    if (next == '}') return true;
    if (next != ',') return false;
    skipSpace();
  }
}

bool FastJsonReader::array(json* out, std::size_t depth) {
  if (depth >= kMaxJsonDepth) return false;
  ++at_;
  json::array_t* elements = nullptr;
  if (out) {
    *out = json::array();
    elements = &out->get_ref<json::array_t&>();
  }
  skipSpace();
  if (at_ < text_.size() && text_[at_] == ']') {
    ++at_;
    return true;
  }
  for (;;) {
    // The element is appended as null and then filled in place. The pointer holds because nothing
    // more is appended to this array until value returns.
    if (!value(elements ? &elements->emplace_back() : nullptr, depth + 1)) return false;
    skipSpace();
    if (at_ >= text_.size()) return false;
    char next = text_[at_++];
    if (next == ']') return true;
    if (next != ',') return false;
    skipSpace();
  }
}

// Plain characters are copied in runs, with start marking the first one not yet copied. For
// ab\ncd, "ab" is appended at the backslash, then a newline, then "cd" at the closing quote.
bool FastJsonReader::string(std::string* out) {
  ++at_;  // the opening quote
  std::size_t start = at_;
  for (;;) {
    if (at_ >= text_.size()) return false;
    auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      if (out) out->append(text_.substr(start, at_ - start));
      ++at_;
      return true;
    }
    // JSON forbids raw control characters in strings. Bytes from 0x80 up would need a UTF-8 check,
    // which this reader does not make.
    if (c < 0x20 || c >= 0x80) return false;
    if (c != '\\') {
      ++at_;
      continue;
    }
    if (out) out->append(text_.substr(start, at_ - start));
    if (++at_ >= text_.size()) return false;
    char escaped = 0;
    switch (text_[at_]) {
      case '"':
      case '\\':
      case '/':
        escaped = text_[at_];
        break;
      case 'b':
        escaped = '\b';
        break;
      case 'f':
        escaped = '\f';
        break;
      case 'n':
        escaped = '\n';
        break;
      case 'r':
        escaped = '\r';
        break;
      case 't':
        escaped = '\t';
        break;
      default:
        return false;  // \u and anything not an escape
    }
    if (out) *out += escaped;
    // Stepping past the escaped character keeps an escaped quote from ending the string.
    start = ++at_;
  }
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, typed as the library types it: a whole number is
// unsigned unless it has a minus sign, anything with a fraction or an exponent is a double.
bool FastJsonReader::number(json* out) {
  auto digit = [&] { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; };
  auto digits = [&] {
    if (!digit()) return false;
    while (digit()) ++at_;
    return true;
  };
  std::size_t start = at_;
  bool negative = text_[at_] == '-';
  if (negative) ++at_;
  // A leading zero ends the whole part: in "012" the number stops after 0 and the caller then
  // fails on the 1.
  if (at_ < text_.size() && text_[at_] == '0') {
    ++at_;
  } else if (!digits()) {
    return false;
  }
  std::size_t wholeEnd = at_;
  bool fraction = at_ < text_.size() && text_[at_] == '.';
  // The comma operator steps over the point first, so "1." fails for want of a digit.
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
    for (std::size_t i = firstDigit; i < wholeEnd; ++i) {
      magnitude = magnitude * 10 + static_cast<unsigned>(text_[i] - '0');
    }
    if (!out) return true;
    if (negative) {
      *out = static_cast<json::number_integer_t>(-static_cast<std::int64_t>(magnitude));
    } else {
      *out = static_cast<json::number_unsigned_t>(magnitude);
    }
    return true;
  }
  double number = 0;
  auto [end, error] = std::from_chars(first, last, number);
  // A value out of range for a double, such as 1e999, is refused rather than rounded to infinity.
  if (error != std::errc() || end != last || !std::isfinite(number)) return false;
  if (out) *out = number;
  return true;
}

bool FastJsonReader::literal(std::string_view word) {
  // substr stops at the end of the text, so a cut-off "tru" simply compares unequal.
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

}  // namespace iw
