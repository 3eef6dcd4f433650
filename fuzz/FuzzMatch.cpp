/*
 * Builds engines that know the game's components and steps them at a fixed rate.
 */
#include "fuzz/FuzzMatch.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"
#include "game/GameComponents.h"

namespace iw::fuzz {

std::unique_ptr<Engine> makeGameEngine(EngineConfig config) {
  // A static initializer runs once per process, so later engines do not register the types again.
  static const bool registered = (registerGameComponents(ComponentRegistry::global()), true);
  (void)registered;
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
  return engine;
}

void stepFrames(Engine& engine, int frames) {
  // The try surrounds the loop, so a SceneError also drops the remaining frames.
  try {
    for (int i = 0; i < frames; ++i) engine.tick(1.0 / 60.0);
  } catch (const SceneError&) {
  }
}

}  // namespace iw::fuzz
