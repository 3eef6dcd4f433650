/*
 * Picks the profile's path from the flag or the environment, first match winning, and opens it as
 * a SQLite store behind the general interface.
 */
#include "engine/prefs/ProfilePath.h"

#include <cstdlib>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace iw {
namespace {

std::optional<std::filesystem::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so the next choice is tried.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path resolveProfilePath(const std::optional<std::string>& flag) {
  // A given flag wins even when empty; SqlitePreferenceStore::open then rejects the empty path.
  if (flag) return *flag;
  if (auto explicitPath = environmentPath("IRONWAKE_PROFILE")) return *explicitPath;
  if (auto dataHome = environmentPath("XDG_DATA_HOME")) return *dataHome / "ironwake" / "profile.db";
  if (auto home = environmentPath("HOME")) return *home / ".local" / "share" / "ironwake" / "profile.db";
  throw PreferenceStoreError("cannot place the profile: none of IRONWAKE_PROFILE, XDG_DATA_HOME and HOME is set");
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::filesystem::path& path, StoreAccess access) {
  return SqlitePreferenceStore::open(path, access);
}

}  // namespace iw
