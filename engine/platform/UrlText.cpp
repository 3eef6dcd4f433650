/*
 * Percent-encodes outside text for links and reads a link's scheme, testing characters by ASCII
 * ranges so that the locale plays no part.
 */
#include "engine/platform/UrlText.h"

namespace iw::url {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Appends rather than returns, so mailto() can build its link in one string; a `keep` of '\0'
// spares no extra character.
void appendEncoded(std::string& out, std::string_view text, char keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    if (isUnreserved(c) || (keep != '\0' && c == keep)) {
      out += c;
    } else {
      // Through unsigned char, bytes from 0x80 up index kHex correctly where char is signed: 0xC3
      // gives "%C3".
      auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string out;
  appendEncoded(out, text, '\0');
  return out;
}

std::string mailto(std::string_view address, std::string_view subject, std::string_view body) {
  std::string link = "mailto:";
  appendEncoded(link, address, '@');
  char separator = '?';
  for (auto [name, part] : {std::pair{"subject=", subject}, std::pair{"body=", body}}) {
    if (part.empty()) continue;
    link += separator;
    link += name;
    appendEncoded(link, part, '\0');
    // Only the first part written follows '?', so a lone body still gives "?body=".
    separator = '&';
  }
  return link;
}

std::string scheme(std::string_view link) {
  std::size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(link[0])) return {};
  std::string name;
  for (char c : link.substr(0, colon)) {
    // A colon further on does not count: "path/to:x" fails at '/' and gives an empty result.
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

}  // namespace iw::url
