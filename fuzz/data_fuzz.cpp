// The data files: the input is read as each of the weapon catalogue, the enemy profiles, the sound
// list and the build list. A file a reader refuses is a SceneError; anything else leaving it, or
// any memory error, is a finding.
#include <cstddef>
#include <cstdint>

#include "engine/BuildList.h"
#include "engine/DataAssets.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/SceneError.h"
#include "engine/audio/AudioDevice.h"
#include "fuzz/FuzzScratch.h"
#include "match/EnemyProfileData.h"
#include "profile/WeaponsData.h"

namespace {

template <class Read>
void refusedOrRead(Read read) {
  try {
    read();
  } catch (const iw::SceneError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const iw::fuzz::FuzzScratch& scratch = iw::fuzz::FuzzScratch::get();
  const auto folder = scratch.freshFolder("data");
  for (const char* name : {"WeaponsData.json", "EnemyProfileData.json", "sounds.json"}) {
    scratch.write(std::string("data/") + name, data, size);
  }
  iw::EngineConfig config;
  config.dataDir = folder;
  iw::Engine engine(std::move(config));
  refusedOrRead([&] { engine.dataAssets().get<WeaponsData>("WeaponsData"); });
  refusedOrRead([&] { engine.dataAssets().get<EnemyProfileData>("EnemyProfileData"); });
  refusedOrRead([&] { engine.audio().clip("Gameplay Music"); });
  refusedOrRead([&] { iw::BuildList::load(folder / "sounds.json"); });
  return 0;
}
