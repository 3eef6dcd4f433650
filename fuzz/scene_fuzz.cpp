// Scene files: the input is read as a scene file with every component type of the game
// registered. A file the loader refuses is a SceneError; anything else leaving it, or any memory
// error, is a finding.
#include <cstddef>
#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"
#include "fuzz/FuzzScratch.h"
#include "game/GameComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (registerGameComponents(iw::ComponentRegistry::global()), true);
  (void)registered;
  const auto file = iw::fuzz::FuzzScratch::get().write("scene.json", data, size);
  // A fresh engine each time: templates a sound file defines stay with the engine that read it.
  iw::Engine engine;
  iw::SceneLoader loader(engine, engine.registry());
  try {
    loader.load(file);  // the staged objects go with the engine
  } catch (const iw::SceneError&) {
  }
  return 0;
}
