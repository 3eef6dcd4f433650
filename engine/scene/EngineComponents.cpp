/*
 * Ties the engine's component classes to the names they are looked up by.
 */
#include "engine/scene/EngineComponents.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/navigation/MeshPoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/QuitAfter.h"

namespace iw {

// Calling this again on the same registry changes nothing, because a known type is skipped. A name
// already held by a different type throws std::logic_error. The strings are matched exactly, so
// renaming one breaks the lookup for data that uses the old name. A type added here must derive
// from Component, be default constructible and have a field list, since add builds its factory and
// accessors from these.
void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<Text>("Text");
  registry.add<Image>("Image");
  registry.add<Button>("Button");
  registry.add<Slider>("Slider");
  registry.add<ScrollView>("ScrollView");
  registry.add<RectTransform>("RectTransform");
  registry.add<AudioPlayer>("AudioPlayer");
  registry.add<Animator>("Animator");
  registry.add<Light>("Light");
  registry.add<MeshPoint>("MeshPoint");
  registry.add<Camera>("Camera");
  registry.add<ParticleEffect>("ParticleEffect");
  registry.add<QuitAfter>("QuitAfter");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<Rigidbody>("Rigidbody");
  registry.add<CharacterController>("CharacterController");
}

}  // namespace iw
