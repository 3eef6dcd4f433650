// The data files: the first byte of the input picks the weapon catalogue, the enemy profiles or the
// sound list, and the rest replaces that file in a copy of the shipped data folder; a waves match
// on the first map is then loaded and played for a few frames. The rest is read as a build list
// too. A file a reader refuses is a SceneError; anything else leaving a load or a frame, or any
// memory error, is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneError.h"
#include "fuzz/FuzzMatch.h"
#include "fuzz/FuzzScratch.h"
#include "match/EnemyProfileData.h"
#include "profile/WeaponsData.h"

namespace {

// The shipped data folder, copied once into the scratch folder.
const std::filesystem::path& dataCopy() {
  static const std::filesystem::path copy = [] {
    const auto folder = iw::fuzz::FuzzScratch::get().freshFolder("data");
    std::filesystem::copy(iw::Engine::builtInDataDir(), folder, std::filesystem::copy_options::recursive);
    return folder;
  }();
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kFiles[] = {"WeaponsData.json", "EnemyProfileData.json", "sounds.json"};
  const std::filesystem::path& folder = dataCopy();
  const std::filesystem::path file = folder / kFiles[data[0] % std::size(kFiles)];
  const std::filesystem::path shipped = iw::Engine::builtInDataDir() / file.filename();
  iw::fuzz::FuzzScratch::get().write("data/" + file.filename().string(), data + 1, size - 1);
  try {
    iw::BuildList::load(file);
  } catch (const iw::SceneError&) {
  }
  {
    iw::EngineConfig config;
    config.dataDir = folder;
    const auto engine = iw::fuzz::makeGameEngine(std::move(config));
    try {
      // The file on its own first: the match is loaded only for one its reader takes.
      switch (data[0] % std::size(kFiles)) {
        case 0:
          engine->dataAssets().get<WeaponsData>("WeaponsData");
          break;
        case 1:
          engine->dataAssets().get<EnemyProfileData>("EnemyProfileData");
          break;
        default:
          engine->audio().clip("Gameplay Music");
      }
      engine->loadSceneNow("Map1");
      iw::fuzz::stepFrames(*engine, 10);
    } catch (const iw::SceneError&) {
    }
  }
  std::filesystem::copy_file(shipped, file, std::filesystem::copy_options::overwrite_existing);
  return 0;
}
