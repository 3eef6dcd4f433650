#pragma once
// A session reads its scenes and data files as it goes; this reads them all before it starts, so a
// file that is not even JSON ends the command at once, naming itself, rather than part-way through
// a match. The documents stay in `documents`, so the loads that follow parse nothing again.
#include <filesystem>

#include "engine/scene/BuildList.h"

namespace iw {

class JsonDocuments;

// Parses every scene of `buildList` and every JSON file of `dataDir` (the data assets and the sound
// list) into `documents`. Throws SceneError listing each file that does not parse, with the line
// and field.
void checkDataFiles(JsonDocuments& documents, const std::filesystem::path& dataDir, const BuildList& buildList);

}  // namespace iw
