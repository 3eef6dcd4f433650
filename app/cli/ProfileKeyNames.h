#pragma once
// The profile keys the game reads that its value rules do not list: the weapons' and squad
// members' ownership keys, which are their names in the data, and the few keys read with any value.
#include <filesystem>
#include <set>
#include <string>

namespace iw::app {

// Read from the weapon catalogue and the main menu's squad list in `dataDir`; a file that cannot be
// read adds no names.
std::set<std::string> namedProfileKeys(const std::filesystem::path& dataDir);

}  // namespace iw::app
