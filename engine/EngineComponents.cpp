/*
 * Adds the engine's own component classes to the registry passed in, each under its class name as
 * text. Nothing is remembered between calls, so a second registry needs a call of its own.
 */
#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneTimer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

namespace iw {

void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<Text>("Text");
  registry.add<LoadSceneAfter>("LoadSceneAfter");
  registry.add<QuitAfter>("QuitAfter");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<Rigidbody>("Rigidbody");
}

}  // namespace iw
