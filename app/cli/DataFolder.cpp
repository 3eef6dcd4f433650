/*
 * Finds the data folder by trying four places in turn: the flag, the environment, the folder
 * installed with the program and the source folder of the build. The first place that applies is
 * checked by `usable` and decides the outcome, so a folder that is there but broken raises
 * DataFolderError instead of giving way to the next.
 */
#include "app/cli/DataFolder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"

namespace iw::app {
namespace {

// The folder `path`, checked: it exists, is a folder and holds the settings every command reads, and
// the settings can be read.
std::filesystem::path usable(const std::filesystem::path& path, const std::string& source) {
  // Only builds the error; the callers throw it.
  auto problem = [&](const std::string& what) {
    return DataFolderError(fmt::format("the data folder \"{}\" ({}) {}", path.string(), source, what));
  };
  // The status of `file`, or nothing when it does not exist; a file that cannot be looked at is an error.
  auto statusOf = [&](const std::filesystem::path& file) -> std::optional<std::filesystem::file_status> {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(file, error);
    // A missing file is an answer, not a failure, so that each caller can word it its own way.
    if (error && error != std::errc::no_such_file_or_directory) {
      throw problem(fmt::format("cannot be read: {}", error.message()));
    }
    return std::filesystem::exists(status) ? std::optional(status) : std::nullopt;
  };
  std::optional<std::filesystem::file_status> folder = statusOf(path);
  if (!folder) throw problem("does not exist");
  if (!std::filesystem::is_directory(*folder)) throw problem("is not a folder");
  std::optional<std::filesystem::file_status> settings = statusOf(path / "settings.json");
  if (!settings) throw problem("holds no settings.json");
  if (!std::filesystem::is_regular_file(*settings)) throw problem("holds a settings.json that is not a file");
  // Looking up a file's status needs no right to read the file, so that is tested separately.
  if (::access((path / "settings.json").c_str(), R_OK) != 0) {
    throw problem(fmt::format("cannot be read: settings.json: {}", std::generic_category().message(errno)));
  }
  return path;
}

}  // namespace

std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& flag,
                                        const Settings::Environment& environment,
                                        const std::filesystem::path& executable) {
  if (flag) return usable(*flag, "given by --data");
  // A variable set to nothing counts as not set.
  if (std::optional<std::string> named = environment("IRONWAKE_DATA"); named && !named->empty()) {
    return usable(*named, "named by IRONWAKE_DATA");
  }
  std::error_code error;
  if (!executable.empty()) {
    std::filesystem::path installed = (executable.parent_path() / IRONWAKE_INSTALLED_DATA).lexically_normal();
    // A missing installed folder is no error: the search goes on to the source folder.
    if (std::filesystem::is_directory(installed, error)) return usable(installed, "installed with the program");
  }
  std::filesystem::path source = Engine::builtInDataDir();
  if (std::filesystem::exists(source, error)) return usable(source, "the source folder of the build");
  throw DataFolderError(fmt::format(
      "no data folder: none is installed beside \"{}\" and the source folder \"{}\" does not exist; name one "
      "with --data or IRONWAKE_DATA",
      executable.string(), source.string()));
}

// Reads Linux's link to the running program. On failure the path is empty, and resolveDataFolder
// skips the installed folder.
std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

}  // namespace iw::app
