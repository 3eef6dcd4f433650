// Profile import: the input is the file given to `ironwake profile import`, applied to an in-memory
// profile that holds a few values first. The command answers with an exit code; an exception
// leaving it, or any memory error, is a finding, and so is a refused file that changed the profile.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/ProfileCommands.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = iw::fuzz::FuzzScratch::get().write("import.json", data, size);
  iw::MemoryPreferenceStore store;
  store.setInt("Cash", 500);
  store.setString("PlayerName", "Ada");
  const auto before = store.entries();
  std::ostringstream err;
  const int code = iw::app::profileImport(store, file.string(), err);
  if (code != 0 && store.entries() != before) std::abort();  // a refused import changes nothing
  return 0;
}
