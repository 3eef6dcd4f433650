/*
 * Parses the listed scenes and the data folder's JSON files up front, collecting failures so that
 * one error names them all.
 */
#include "engine/scene/DataCheck.h"

#include <string>
#include <vector>

#include "engine/scene/JsonDocuments.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneError.h"

namespace iw {

void checkDataFiles(JsonDocuments& documents, const std::filesystem::path& dataDir, const BuildList& buildList) {
  std::vector<std::filesystem::path> files;
  for (const BuildEntry& entry : buildList.entries()) files.push_back(entry.file);
  std::error_code error;
  // Only the folder itself is listed, not its subfolders. A listing error ends the loop and is
  // reported below, and the files found so far are still checked.
  for (std::filesystem::directory_iterator item(dataDir, error), end; !error && item != end; item.increment(error)) {
    if (item->path().extension() == ".json") files.push_back(item->path());
  }
  std::vector<std::string> problems;
  if (error) problems.push_back(dataDir.string() + ": cannot be listed: " + error.message());
  for (const std::filesystem::path& file : files) {
    try {
      documents.check(file);
    } catch (const JsonTextError& problem) {
      problems.emplace_back(problem.what());
    }
  }
  if (!problems.empty()) throw SceneError(problems);
}

}  // namespace iw
