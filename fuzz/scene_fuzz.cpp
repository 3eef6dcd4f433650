// Scene files: the input is read as a scene file with every component type of the game registered
// and, when the loader takes it, played for a few frames as the running scene. A file the loader
// refuses is a SceneError; anything else leaving the load or a frame, or any memory error, is a
// finding.
#include <cstddef>
#include <cstdint>

#include "engine/scene/SceneError.h"
#include "fuzz/FuzzMatch.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = iw::fuzz::FuzzScratch::get().write("scene.json", data, size);
  // A fresh engine each time: templates a sound file defines stay with the engine that read it.
  const auto engine = iw::fuzz::makeGameEngine();
  try {
    engine->loadSceneFile(file, {2, "Fuzzed"});
  } catch (const iw::SceneError&) {
    return 0;
  }
  iw::fuzz::stepFrames(*engine, 10);
  return 0;
}
