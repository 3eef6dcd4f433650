// The profile's file: the input is written as the SQLite file of a profile, which is then opened,
// read whole, written and opened again. A file that is not a profile is moved aside and a fresh one
// starts; a store error is an answer too. Anything else leaving the store, or any memory error, is a
// finding, and so is a written value that does not read back after reopening.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/ProfilePath.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const iw::fuzz::FuzzScratch& scratch = iw::fuzz::FuzzScratch::get();
  scratch.freshFolder("store");
  const auto file = scratch.write("store/profile.db", data, size);
  try {
    {
      auto store = iw::openPreferenceStore(file, iw::StoreAccess::Write);
      for (const auto& [key, value] : store->entries()) {
        if (!store->get(key)) std::abort();  // listed but not readable
      }
      store->setInt("Cash", 1234);
      store->setString("Tutorial", "done");
    }
    auto reopened = iw::openPreferenceStore(file, iw::StoreAccess::Write);
    if (reopened->getInt("Cash") != 1234 || reopened->getString("Tutorial") != "done") std::abort();
  } catch (const iw::PreferenceStoreError&) {
  }
  return 0;
}
