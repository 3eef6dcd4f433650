/*
 * Feeds the key, the type and the value through one running 64-bit hash, in a fixed order that
 * stored checksums depend on.
 */
#include "engine/prefs/PrefChecksum.h"

#include <bit>

namespace iw {
namespace {

class Fnv1a {
 public:
  // The multiplier is odd, so multiplying modulo 2^64 can be undone.
  void add(unsigned char byte) { state_ = (state_ ^ byte) * 0x100000001b3u; }
  void add(std::uint64_t number, int bytes) {
    // Shifting makes the byte order independent of the machine: 1 in 4 bytes is hashed as 1, 0, 0,
    // 0.
    for (int i = 0; i < bytes; ++i) add(static_cast<unsigned char>(number >> (8 * i)));
  }
  void add(std::string_view bytes) {
    for (char c : bytes) add(static_cast<unsigned char>(c));
  }
  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325u;
};

}  // namespace

std::int64_t prefChecksum(std::string_view key, const PrefValue& value) {
  Fnv1a hash;
  hash.add(key.size(), 8);
  hash.add(key);
  hash.add(static_cast<unsigned char>(value.index()));
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    hash.add(static_cast<std::uint32_t>(*number), 4);
  } else if (const auto* real = std::get_if<float>(&value)) {
    hash.add(std::bit_cast<std::uint32_t>(*real), 4);
  } else {
    const std::string& text = std::get<std::string>(value);
    hash.add(text.size(), 8);
    hash.add(text);
  }
  // Keeps all 64 bits while fitting SQLite's signed integers.
  return std::bit_cast<std::int64_t>(hash.value());
}

}  // namespace iw
