/*
 * Finds the data folder by trying four places in turn, and checks it before handing it back. A
 * folder named by the flag or the environment is final: if it is missing or lacks settings.json,
 * the search ends with an error and does not go on. The installed and source folders are passed
 * over when absent, but one that exists must hold the settings too.
 */
#include "app/DataFolder.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

#include "engine/Engine.h"

namespace iw::app {
namespace {

// The folder `path`, checked: it exists, is a folder and holds the settings every command reads.
std::filesystem::path usable(const std::filesystem::path& path, const std::string& source) {
  // The overloads that take an error code do not throw, so a path that cannot be examined fails
  // the check and raises DataFolderError.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw DataFolderError(fmt::format("the data folder \"{}\" ({}) does not exist", path.string(), source));
  }
  if (!std::filesystem::is_directory(path, error)) {
    throw DataFolderError(fmt::format("the data folder \"{}\" ({}) is not a folder", path.string(), source));
  }
  if (!std::filesystem::is_regular_file(path / "settings.json", error)) {
    throw DataFolderError(fmt::format("the data folder \"{}\" ({}) holds no settings.json", path.string(), source));
  }
  return path;
}

}  // namespace

std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& flag,
                                        const Settings::Environment& environment,
                                        const std::filesystem::path& executable) {
  if (flag) return usable(*flag, "given by --data");
  if (std::optional<std::string> named = environment("IRONWAKE_DATA"); named && !named->empty()) {
    return usable(*named, "named by IRONWAKE_DATA");
  }
  std::error_code error;
  if (!executable.empty()) {
    // For /usr/bin/ironwake this gives /usr/share/ironwake/data, normalized as text without asking
    // the file system.
    std::filesystem::path installed = (executable.parent_path() / IRONWAKE_INSTALLED_DATA).lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return usable(installed, "installed with the program");
  }
  std::filesystem::path source = Engine::builtInDataDir();
  if (std::filesystem::exists(source, error)) return usable(source, "the source folder of the build");
  throw DataFolderError(fmt::format(
      "no data folder: none is installed beside \"{}\" and the source folder \"{}\" does not exist; name one "
      "with --data or IRONWAKE_DATA",
      executable.string(), source.string()));
}

// On Linux this link names the running program's file. The empty path on failure makes
// resolveDataFolder skip the installed folder.
std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

}  // namespace iw::app
