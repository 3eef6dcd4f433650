#pragma once
// A session reads its scenes and data files as it goes; this reads them all before it starts, so a
// file that is not even JSON ends the command at once, naming itself, rather than part-way through
// a match.
#include <filesystem>

#include "engine/scene/BuildList.h"

namespace iw {

// Parses every scene of `buildList` and every JSON file of `dataDir` (the data assets and the sound
// list). Throws SceneError listing each file that does not parse, with the line and field.
void checkDataFiles(const std::filesystem::path& dataDir, const BuildList& buildList);

}  // namespace iw
