#pragma once
// Where the program's data folder (settings, scenes, catalogues, text resources) is. It is found when
// the program starts, so an installed or moved program reads its own data.
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Settings.h"

namespace iw::app {

class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data folder: `flag` (--data) when given; else $IRONWAKE_DATA when set and non-empty; else the
// installed folder beside `executable` (<prefix>/share/ironwake/data for <prefix>/bin/ironwake) when
// it exists; else the source folder the build was made from. Throws DataFolderError naming the
// folder and where it was named when that folder is missing or holds no settings.json.
std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& flag,
                                        const Settings::Environment& environment,
                                        const std::filesystem::path& executable);

// The running program's file, or an empty path when the system does not tell.
std::filesystem::path runningExecutable();

}  // namespace iw::app
