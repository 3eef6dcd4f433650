/*
 * Ties each component type of the kit to the name by which scene files ask for it, so the registry
 * can create it.
 */
#include "kit/KitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "kit/AmmoCounter.h"
#include "kit/Arrow.h"
#include "kit/BodyPart.h"
#include "kit/CameraControl.h"
#include "kit/CharacterDamage.h"
#include "kit/DailyRewards.h"
#include "kit/DeathDrop.h"
#include "kit/Decal.h"
#include "kit/EntranceAnimation.h"
#include "kit/Explosive.h"
#include "kit/FighterBrain.h"
#include "kit/FighterRegistry.h"
#include "kit/FighterSenses.h"
#include "kit/HealthKitPickup.h"
#include "kit/ImpactEffects.h"
#include "kit/ObjectPool.h"
#include "kit/ObjectiveMarker.h"
#include "kit/PlayerBodyPart.h"
#include "kit/PlayerCharacter.h"
#include "kit/PooledObject.h"
#include "kit/SquadLeader.h"
#include "kit/SurfaceMaterial.h"
#include "kit/Uniform.h"
#include "kit/UseAction.h"
#include "kit/WaveSpawner.h"
#include "kit/WaypointGroup.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"
#include "kit/WeaponPickup.h"

namespace iw::kit {

void registerKitComponents(ComponentRegistry& registry) {
  // The string is separate from the C++ type: a class can be renamed in code, but changing its
  // string here leaves scenes that use the old name without a match.
  registry.add<EntranceAnimation>("EntranceAnimation");
  registry.add<SquadLeader>("SquadLeader");
  registry.add<SquadFollower>("SquadFollower");
  registry.add<DailyRewards>("DailyRewards");
  registry.add<CharacterDamage>("CharacterDamage");
  registry.add<BodyPart>("BodyPart");
  registry.add<FighterRegistry>("FighterRegistry");
  registry.add<Weapon>("Weapon");
  registry.add<AmmoCounter>("AmmoCounter");
  registry.add<ObjectiveMarker>("ObjectiveMarker");
  registry.add<WeaponInventory>("WeaponInventory");
  registry.add<PlayerCharacter>("PlayerCharacter");
  registry.add<PlayerBodyPart>("PlayerBodyPart");
  registry.add<FighterBrain>("FighterBrain");
  registry.add<FighterSenses>("FighterSenses");
  registry.add<Uniform>("Uniform");
  registry.add<WaypointGroup>("WaypointGroup");
  registry.add<WaveSpawner>("WaveSpawner");
  registry.add<CameraControl>("CameraControl");
  registry.add<Explosive>("Explosive");
  registry.add<ObjectPool>("ObjectPool");
  // PooledObject can come from a scene or from code: ObjectPool::makeCopy uses the mark a copy
  // already has and adds one where there is none.
  registry.add<PooledObject>("PooledObject");
  registry.add<Decal>("Decal");
  registry.add<Arrow>("Arrow");
  registry.add<DeathDrop>("DeathDrop");
  registry.add<WeaponPickup>("WeaponPickup");
  // The concrete pickup is registered, not its base KitPickup, whose pure virtual dropKind keeps
  // it from being created.
  registry.add<HealthKitPickup>("HealthKitPickup");
  registry.add<UseAction>("UseAction");
  // ImpactEffects compares its listed numbers with the SurfaceMaterial on the object that was hit;
  // an object without one gets the default effect.
  registry.add<ImpactEffects>("ImpactEffects");
  registry.add<SurfaceMaterial>("SurfaceMaterial");
}

}  // namespace iw::kit
