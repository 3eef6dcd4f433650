/*
 * Turns profile entries into JSON text and back without losing a byte. Writing picks plain JSON
 * for what it can carry and hexadecimal for the rest, using a UTF-8 check on keys and strings and
 * a finiteness check on floats. Reading first checks the shape of each member, then decodes its
 * key and its value by the stated type. Problems are gathered over all members, and a single one
 * empties the result, so a caller gets the complete profile or none of it.
 */
#include "app/cli/ProfileJson.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace iw::app {
namespace {

using nlohmann::json;

// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 1;
    unsigned least = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte settles the sequence length and the smallest code point that needs that
    // length. 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass
    // U+10FFFF, so both fall through to the refusal.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, least = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For the
    // bytes C3 A9 this gives 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
    unsigned code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below the 0x800 that three
    // bytes must reach, and ED A0 80 decodes to the surrogate 0xD800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string toHex(std::string_view bytes) {
  std::string hex;
  for (char c : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return hex;
}

// Accepts just what toHex writes: an even number of lower-case digits. "4a" gives the byte 0x4A,
// "4A" and "4" give nothing, and an empty string gives zero bytes, which is a valid result.
std::optional<std::string> fromHex(const json& text) {
  if (!text.is_string()) return std::nullopt;
  const std::string& hex = text.get_ref<const std::string&>();
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    for (char digit : {hex[i], hex[i + 1]}) {
      const auto found = std::string_view("0123456789abcdef").find(digit);
      if (found == std::string_view::npos) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(found);
    }
    bytes += static_cast<char>(value);
  }
  return bytes;
}

// Shifting the bits, instead of copying memory, gives the same order on every machine: positive
// infinity, 0x7F800000, comes out as 7f 80 00 00.
std::string floatBytes(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
          static_cast<char>(bits)};
}

// Needs exactly four bytes, which valueOf checks before calling; more would push the first ones
// out of `bits`.
float floatOfBytes(std::string_view bytes) {
  std::uint32_t bits = 0;
  for (char c : bytes) bits = (bits << 8) | static_cast<unsigned char>(c);
  return std::bit_cast<float>(bits);
}

json entryOf(const PrefValue& value) {
  json entry{{"type", prefTypeName(value)}};
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    entry["value"] = *number;
  } else if (const auto* real = std::get_if<float>(&value)) {
    // JSON has no infinity or NaN and the library would write null for them, so the bits are kept
    // instead. A finite float is widened to double, which is exact, so narrowing it on import
    // gives the same float back.
    if (std::isfinite(*real)) {
      entry["value"] = *real;
    } else {
      entry["valueHex"] = toHex(floatBytes(*real));
    }
  } else {
    const std::string& text = std::get<std::string>(value);
    // The library's dump throws on a string that is not valid UTF-8, so such bytes must not reach
    // it as text.
    if (validUtf8(text)) {
      entry["value"] = text;
    } else {
      entry["valueHex"] = toHex(text);
    }
  }
  return entry;
}

std::optional<std::int32_t> intOf(const json& value) {
  // The unsigned test has to come first, because is_number_integer is true for unsigned numbers as
  // well and a huge one would wrap when read as int64. A number written as 3.0 is a float to the
  // parser and is refused.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

std::optional<float> floatOf(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  // Tested as a double, before narrowing, since converting an out-of-range double to float is
  // undefined: 1e39 is refused here. Whole numbers are accepted, so 5 becomes 5.0f.
  if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

// The value of an entry of the given type, from "value" or "valueHex"; nothing when it does not fit.
std::optional<PrefValue> valueOf(const std::string& type, const json& entry) {
  // Hexadecimal is taken for strings of any length and for floats of exactly four bytes; an int
  // has no such form and is refused.
  if (entry.contains("valueHex")) {
    std::optional<std::string> bytes = fromHex(entry["valueHex"]);
    if (!bytes) return std::nullopt;
    if (type == "string") return PrefValue(std::move(*bytes));
    if (type == "float" && bytes->size() == 4) return PrefValue(floatOfBytes(*bytes));
    return std::nullopt;
  }
  // Indexing a const object needs the member to exist. wellFormed has made sure that "value" is
  // there whenever "valueHex" is not.
  const json& value = entry["value"];
  if (type == "int") {
    if (std::optional<std::int32_t> number = intOf(value)) return PrefValue(*number);
  } else if (type == "float") {
    if (std::optional<float> number = floatOf(value)) return PrefValue(*number);
  } else if (type == "string" && value.is_string()) {
    return PrefValue(value.get<std::string>());
  }
  return std::nullopt;
}

bool wellFormed(const json& entry) {
  if (!entry.is_object() || !entry.contains("type")) return false;
  // Comparing the count refuses unknown members: {"type", "value", "note"} holds 3 where 2 are
  // expected. The inequality on the next line demands exactly one of "value" and "valueHex".
  std::size_t expected = 2 + (entry.contains("keyHex") ? 1 : 0);
  return entry.size() == expected && entry.contains("value") != entry.contains("valueHex");
}

}  // namespace

std::string ProfileJson::write(const Entries& entries) {
  json doc = json::object();
  std::vector<std::pair<std::string, json>> byteKeys;
  for (const auto& [key, value] : entries) {
    if (validUtf8(key)) {
      doc[key] = entryOf(value);
    } else {
      json entry = entryOf(value);
      entry["keyHex"] = toHex(key);
      byteKeys.emplace_back(printableKey(key), std::move(entry));
    }
  }
  // Member names of byte keys come last, so that they can step aside for the keys themselves.
  for (auto& [shown, entry] : byteKeys) {
    std::string name = shown;
    // If the shown name is taken, " #2", " #3" and so on are tried until one is free, so no entry
    // overwrites another. The name may change freely because the real key travels in "keyHex".
    for (int n = 2; doc.contains(name); ++n) name = fmt::format("{} #{}", shown, n);
    doc[name] = std::move(entry);
  }
  return doc.dump(2) + '\n';
}

ProfileJson::Entries ProfileJson::read(std::string_view text, std::string_view source,
                                       std::vector<std::string>& problems) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problems.push_back(fmt::format("{}: expected a JSON object of {{\"key\": {{\"type\", \"value\"}}}}", source));
    return {};
  }
  Entries entries;
  for (const auto& [name, entry] : doc.items()) {
    if (!wellFormed(entry)) {
      problems.push_back(fmt::format("{}: \"{}\": expected {{\"type\": ..., \"value\": ...}}", source, name));
      continue;
    }
    std::string key = name;
    if (entry.contains("keyHex")) {
      std::optional<std::string> bytes = fromHex(entry["keyHex"]);
      if (!bytes) {
        problems.push_back(fmt::format("{}: \"{}\": \"keyHex\" is not hexadecimal", source, name));
        continue;
      }
      key = std::move(*bytes);
    }
    const json& type = entry["type"];
    std::optional<PrefValue> value = type.is_string() ? valueOf(type.get<std::string>(), entry) : std::nullopt;
    if (!value) {
      problems.push_back(fmt::format("{}: \"{}\": the value does not match the type {}", source, name, type.dump()));
      continue;
    }
    entries.emplace_back(std::move(key), std::move(*value));
  }
  // `problems` should be empty on entry, since a message already in it would drop good entries
  // too.
  if (!problems.empty()) entries.clear();
  return entries;
}

}  // namespace iw::app
