#pragma once
// Where the player's profile lives, and opening it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreFile.h"

namespace iw {

// The profile file: `flag` when given; else $IRONWAKE_PROFILE when set and non-empty; else
// $XDG_DATA_HOME/ironwake/profile.db when XDG_DATA_HOME is set and non-empty; else
// $HOME/.local/share/ironwake/profile.db. Throws PreferenceStoreError when none of these is set.
std::filesystem::path resolveProfilePath(const std::optional<std::string>& flag);

// Opens the profile store at `path` for `access`; see SqlitePreferenceStore::open.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::filesystem::path& path, StoreAccess access);

}  // namespace iw
