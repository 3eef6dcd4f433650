#include "game/GameComponents.h"

#include "analytics/OrbelLogsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "profile/GameConfiguration.h"
#include "profile/ItemAttributes.h"
#include "startup/GenericPopup.h"
#include "startup/OrbelSoundManager.h"

void registerGameComponents(iw::ComponentRegistry& registry) {
  iw::registerEngineComponents(registry);
  registry.add<GameConfiguration>("GameConfiguration");
  registry.add<ItemAttributes>("ItemAttributes");
  registry.add<OrbelLogsManager>("OrbelLogsManager");
  registry.add<OrbelSoundManager>("OrbelSoundManager");
  registry.add<GenericPopup>("GenericPopup");
}
