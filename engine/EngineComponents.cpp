#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneTimer.h"
#include "engine/ui/Text.h"

namespace iw {

void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<Text>("Text");
  registry.add<LoadSceneAfter>("LoadSceneAfter");
  registry.add<QuitAfter>("QuitAfter");
}

}  // namespace iw
