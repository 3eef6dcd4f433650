#pragma once
// The checksum kept beside each stored preference. SQLite checks the structure of its pages, not
// the bytes of the rows in them, so a flipped bit would otherwise quietly rename "Tutorial" to
// "Tutoriql"; a row whose checksum does not match its key and value is known to be damaged.
#include <cstdint>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace iw {

// A 64-bit FNV-1a hash over the key's length and bytes, the value's type and the value's bytes
// (ints and floats as their 32 bits, least significant byte first). Any change of a single byte is
// detected for certain: every step of the hash is a bijection of its state.
std::int64_t prefChecksum(std::string_view key, const PrefValue& value);

}  // namespace iw
