#pragma once
// A session reads its scenes and data files as it goes; this reads them all before it starts, so a
// file that is not even JSON ends the command at once, naming itself, rather than part-way through
// a match. What was read stays in `documents`, so the loads that follow read no file again.
#include <filesystem>

#include "engine/scene/BuildList.h"

namespace iw {

class JsonDocuments;

// Checks every scene of `buildList` and every JSON file of `dataDir` (the data assets and the sound
// list) through `documents`. Throws SceneError listing each file that does not parse, with the line
// and field.
void checkDataFiles(JsonDocuments& documents, const std::filesystem::path& dataDir, const BuildList& buildList);

}  // namespace iw
