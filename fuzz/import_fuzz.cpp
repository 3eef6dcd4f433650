// Profile import: the input is the file given to `ironwake profile import`, applied to an in-memory
// profile that holds a few values first. The command answers with an exit code; an exception
// leaving it, or any memory error, is a finding, and so is a refused file that changed the profile.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/cli/ProfileCommands.h"
#include "engine/prefs/MemoryPreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  iw::MemoryPreferenceStore store;
  store.setInt("Cash", 500);
  store.setString("PlayerName", "Ada");
  const auto before = store.entries();
  std::ostringstream err;
  const int code =
      iw::app::profileImport(store, std::string(reinterpret_cast<const char*>(data), size), "import.json", err);
  if (code != 0 && store.entries() != before) std::abort();  // a refused import changes nothing
  return 0;
}
