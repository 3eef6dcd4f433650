#pragma once
// The profile as `profile export` writes it and `profile import` reads it: a JSON object with one
// member per key, {"type": "int" | "float" | "string", "value": ...}. What JSON text cannot carry is
// written in hexadecimal instead, two lower-case digits a byte: a string that is not valid UTF-8 as
// "valueHex" (its bytes), a float that is not finite as "valueHex" (its 32 bits, most significant
// byte first), and a key that is not valid UTF-8 as "keyHex" beside a member name that only shows
// the key (bytes as \xNN) and that import does not read.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace iw::app {

class ProfileJson {
 public:
  using Entries = std::vector<std::pair<std::string, PrefValue>>;

  // Valid UTF-8 JSON for any stored bytes, ending with a newline.
  static std::string write(const Entries& entries);
  // The entries of `text`, or nothing with `problems` (each naming `source` and the member) when
  // the text is not such an object or any entry is malformed.
  static Entries read(std::string_view text, std::string_view source, std::vector<std::string>& problems);
};

}  // namespace iw::app
