#pragma once
// The `ironwake profile ...` tools: show, get, set, export, import and reset stored values.
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace iw::app {

enum class ValueType { Guess, Int, Float, String };

// Parses VALUE as the given type; without one: int when it is an integer, float when it is a
// number, else string. Returns nothing (and says why) when VALUE does not fit the type.
std::optional<PrefValue> parseValue(const std::string& text, ValueType type, std::string& whyNot);
// VALUE for KEY as `profile set` stores it: a key the game reads is parsed as the type the game
// reads (unless `type` says otherwise) and checked against what the game can use.
std::optional<PrefValue> parseValueFor(const std::string& key, const std::string& text, ValueType type,
                                       std::string& whyNot);
// The value as the tools print it: decimal ints, shortest round-trip floats, strings as they are.
std::string formatValue(const PrefValue& value);

// Each returns the process exit code and writes its output and messages to the given streams.
int profileGet(const PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err);
// A key that differs from one the game reads only in letter case is refused with the game's
// spelling; any other key the game does not read (neither ruled nor in `namedKeys`) is stored with a
// warning.
int profileSet(PreferenceStore& store, const std::string& key, const std::string& value, ValueType type,
               const std::set<std::string>& namedKeys, std::ostream& err);
int profileList(const PreferenceStore& store, std::ostream& out);
// To `file` when given (replaced whole, or left as it was when the write fails), else to `out`.
int profileExport(const PreferenceStore& store, const std::optional<std::string>& file, std::ostream& out,
                  std::ostream& err);
// Sets every entry of an exported file, read whole beforehand as `text` (see readInputFile), in one
// change (other keys stay): a file with any bad entry, or a write that fails part-way, changes nothing.
int profileImport(PreferenceStore& store, const std::string& text, const std::string& file, std::ostream& err);
int profileReset(PreferenceStore& store);

}  // namespace iw::app
