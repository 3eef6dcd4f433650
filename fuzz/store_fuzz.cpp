// The profile's file: the input is written as the SQLite file of a profile, which is then read,
// opened for writing, written and opened again. Whatever the bytes, the profile must come out
// usable: read (what is intact) or set aside for a fresh store with what was intact, never left so
// that a command fails on it. So a store error is a finding here (the folder and the file are
// sound: only the contents can be at fault), and so is anything else leaving the store, any memory
// error, and a written value that does not read back after reopening.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/ProfilePath.h"
#include "fuzz/FuzzScratch.h"

namespace {

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "store_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const iw::fuzz::FuzzScratch& scratch = iw::fuzz::FuzzScratch::get();
  scratch.freshFolder("store");
  const auto file = scratch.write("store/profile.db", data, size);
  try {
    {
      const auto reader = iw::openPreferenceStore(file, iw::StoreAccess::Read);
      for (const auto& [key, value] : reader->entries()) {
        if (!reader->get(key)) finding("a key is listed but not readable");
      }
    }
    {
      auto store = iw::openPreferenceStore(file, iw::StoreAccess::Write);
      for (const auto& [key, value] : store->entries()) {
        if (!store->get(key)) finding("a key is listed but not readable");
      }
      store->setInt("Cash", 1234);
      store->setString("Tutorial", "done");
    }
    auto reopened = iw::openPreferenceStore(file, iw::StoreAccess::Write);
    if (reopened->getInt("Cash") != 1234 || reopened->getString("Tutorial") != "done") {
      finding("a written value does not read back");
    }
  } catch (const iw::PreferenceStoreError& error) {
    finding(error.what());
  }
  return 0;
}
