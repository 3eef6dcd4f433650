#pragma once
// How an engine starts: its preference store, data folder, random seed, component registry and
// settings, and where undelivered analytics events wait. Every part may be left out.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Settings.h"
#include "engine/prefs/PreferenceStore.h"

namespace iw {

class ComponentRegistry;

struct EngineConfig {
  std::unique_ptr<PreferenceStore> prefs;  // an in-memory store when empty
  std::filesystem::path dataDir;           // the built-in data folder when empty
  std::uint64_t seed = 0;
  const ComponentRegistry* registry = nullptr;  // the process-wide registry when null
  Settings settings;                            // every key at its default unless loaded
  std::filesystem::path analyticsOutbox;        // undelivered analytics events wait here; none when empty
};

}  // namespace iw
